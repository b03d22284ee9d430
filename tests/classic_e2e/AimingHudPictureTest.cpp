// The level's controls while the player aims, drawn by the OpenGL renderer in a level with wind:
// the cancel-aim control, the arrows left and the wind each show their icon on screen (drawing
// the icon clear changes the picture, only inside the icon's rectangle, turned or not). The PNG
// goes to $ARCHERY_SCREENSHOT_DIR. Skipped without a GL 3.3 context.
#include <gtest/gtest.h>

#include <cmath>

#include "classic/BowArrowControllerHandler.h"
#include "core/GameplayManager.h"
#include "core/StringsScript.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Pictures.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

constexpr int kWindyLevel = 12;  // level_13.json: the first level with wind

// The icon image of a control: the control's own image or one on its descendants named "Icon".
platform::Image* IconOf(platform::World& world, std::string_view name) {
  platform::GameObject* object = world.Find(name);
  if (!object) return nullptr;
  for (platform::Image* image : object->GetComponentsInChildren<platform::Image>(true)) {
    if (!image->sprite().empty()) return image;
  }
  return nullptr;
}

TEST(AimingHudPicture, CancelArrowsLeftAndWindShowTheirIcons) {
  GameLaunch game({.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                                  {std::string(StringsScript::Level), kWindyLevel},
                                  {std::string(StringsScript::DummyLevel), kWindyLevel}},
                   .pictures = true});
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));
  std::string error;
  if (!game.Picture("classic-aiming-menu.png", error)) GTEST_SKIP() << error;
  GameplayManager::LoadGamePlayCurrent();
  ASSERT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 5));
  const auto* aim = game.world.FindObjectOfType<BowArrowControllerHandler>();
  ASSERT_NE(aim, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return aim->canShootArrow; }, 20));
  ASSERT_TRUE(game.Picture("classic-aiming-hud.png", error)) << error;

  const std::string_view controls[] = {"CloseAim", "ArrowsIcon", "WindEffect"};
  for (const std::string_view name : controls) {
    SCOPED_TRACE(std::string(name));
    platform::Image* icon = IconOf(game.world, name);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->gameObject().activeInHierarchy());
    const engine::Screenshot with = testsupport::Redraw(game.world);
    const platform::Color colour = icon->color();
    icon->SetColor(platform::Color::Clear());
    const engine::Screenshot without = testsupport::Redraw(game.world);
    icon->SetColor(colour);
    const platform::Rect changed = testsupport::ChangedArea(with, without);
    ASSERT_GT(changed.width * changed.height, 0) << "the icon is not drawn";
    // A turned icon reaches past its upright rectangle up to its half diagonal.
    const platform::Rect box = icon->GetComponent<platform::RectTransform>()->screenRect();
    const float reach = (std::sqrt(2.0f) - 1) * 0.5f * std::max(box.width, box.height) + 1;
    EXPECT_TRUE(testsupport::Inset(box, -reach).Contains(changed.min()) &&
                testsupport::Inset(box, -reach).Contains(changed.max()));
  }
}

}  // namespace
}  // namespace classic_e2e
