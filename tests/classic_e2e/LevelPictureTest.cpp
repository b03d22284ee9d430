// Pictures of classic levels as the player sees them, drawn by the OpenGL renderer on SDL's
// offscreen driver while the classic bot plays: the start-camera flight, the bow ready, the full
// draw, an arrow in flight behind its camera and the arrow in the target, in one level of each
// environment. The PNGs go to $ARCHERY_SCREENSHOT_DIR (or the temp folder) for a person to look
// at. Each picture shows a scene, not one flat colour, and the bow ready, the arrow in flight, the
// arrow struck and its target are drawn where the main camera puts them: redrawn at the same
// moment without one, the picture changes around its own place. (Aiming may turn the bow out of
// view at full draw.) Skipped without a GL 3.3 context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/Arrow.h"
#include "classic/BowArrowControllerHandler.h"
#include "classic/Controller.h"
#include "classic/Target.h"
#include "classic/TargetStatic.h"
#include "core/GameplayManager.h"
#include "core/StringsScript.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/render/Camera.h"
#include "support/Pictures.h"
#include "tests/classic_e2e/GameLaunch.h"

namespace classic_e2e {
namespace {

struct PictureLevel {
  int level;
  const char* name;
};

void PrintTo(const PictureLevel& level, std::ostream* out) { *out << level.name; }

class LevelPicture : public ::testing::TestWithParam<PictureLevel> {};

// The arrow flying towards its target with more than `seconds` of flight left, if any.
VadazizEvuvod::Arrow* FlyingArrow(platform::World& world, float seconds) {
  for (VadazizEvuvod::Arrow* arrow : world.FindObjectsOfType<VadazizEvuvod::Arrow>()) {
    if (arrow->isShot && arrow->endDistance > 0 &&
        glm::distance(arrow->transform().position(), arrow->target) <
            arrow->endDistance - arrow->arrowSpeed * seconds) {
      return arrow;
    }
  }
  return nullptr;
}

// The target (moving or static) nearest to `point`.
platform::GameObject* NearestTarget(platform::World& world, const platform::Vec3& point) {
  std::vector<platform::GameObject*> targets;
  for (Target* target : world.FindObjectsOfType<Target>()) targets.push_back(&target->gameObject());
  for (TargetStatic* target : world.FindObjectsOfType<TargetStatic>()) targets.push_back(&target->gameObject());
  platform::GameObject* nearest = nullptr;
  for (platform::GameObject* target : targets) {
    if (!nearest ||
        glm::distance(target->transform().position(), point) < glm::distance(nearest->transform().position(), point)) {
      nearest = target;
    }
  }
  return nearest;
}

// Saves the picture and checks that it is not one flat colour.
void Snap(GameLaunch& game, const std::string& name) {
  std::string error;
  ASSERT_TRUE(game.Picture(name, error)) << error;
  const engine::Screenshot shot = engine::Screenshot::Capture(GameLaunch::kWidth, GameLaunch::kHeight);
  const platform::Color top = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight / 5, 8);
  const platform::Color middle = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight / 2, 8);
  const platform::Color bottom = shot.Average(GameLaunch::kWidth / 2, GameLaunch::kHeight * 4 / 5, 8);
  const auto differ = [](platform::Color a, platform::Color b) {
    return glm::length(platform::Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) > 0.05f;
  };
  EXPECT_TRUE(differ(top, middle) || differ(middle, bottom)) << name << " shows one flat colour";
}

// Pixels between an object's origin and the edge of what it draws (a bow's grip, an arrow's tip).
constexpr float kPlaceSlack = 12;

// `object` is on the picture around the pixel the main camera puts it at: drawn without it, the
// picture changes there.
void ExpectDrawn(GameLaunch& game, platform::GameObject* object, const std::string& what) {
  ASSERT_NE(object, nullptr) << "no " << what;
  const platform::Camera* camera = platform::Camera::Main(game.world);
  ASSERT_NE(camera, nullptr);
  const engine::Screenshot with = testsupport::Redraw(game.world);
  const engine::Screenshot without = testsupport::Redraw(game.world, object);
  const platform::Rect changed = testsupport::ChangedArea(with, without);
  ASSERT_GT(changed.width * changed.height, 0) << what << " is not on the picture";
  const platform::Vec2 place = testsupport::PixelOf(*camera, object->transform().position());
  EXPECT_TRUE(testsupport::Inset(changed, -kPlaceSlack).Contains(place))
      << what << " drawn over " << changed.x << "," << changed.y << " " << changed.width << "x" << changed.height
      << ", away from its place " << place.x << "," << place.y;
}

TEST_P(LevelPicture, StartFlightAimFlightAndHit) {
  const PictureLevel level = GetParam();
  GameLaunch game({.storedInts = {{std::string(StringsScript::TutorialComplete), 1},
                                  {std::string(StringsScript::Level), level.level},
                                  {std::string(StringsScript::DummyLevel), level.level}},
                   .pictures = true});
  ASSERT_TRUE(game.RunUntil([&] { return game.InScene(SceneNames::MainMenu); }, 30));
  std::string error;
  if (!game.Picture("classic-menu.png", error)) GTEST_SKIP() << error;

  GameplayManager::LoadGamePlayCurrent();
  ASSERT_TRUE(game.RunUntil([&] { return game.InClassicLevel(); }, 5));
  const std::string prefix = std::string("classic-") + level.name;
  ASSERT_TRUE(game.RunUntil([] { return !GameplayManager::loadingScreen()->activeInHierarchy(); }, 5));
  game.RunSeconds(0.4f);
  Snap(game, prefix + "-1-start-flight.png");
  ASSERT_TRUE(game.RunUntil([] { return StringsScript::classicModeState() == ClassicModeState::Play; }, 10));
  game.RunSeconds(0.1f);
  Snap(game, prefix + "-2-ready.png");
  const Controller* controller = game.world.FindObjectOfType<Controller>();
  ASSERT_NE(controller, nullptr);
  ExpectDrawn(game, controller->equippedBow.Bow.get(), "the bow");
  const auto* aim = game.world.FindObjectOfType<BowArrowControllerHandler>();
  ASSERT_TRUE(game.RunUntil([&] { return aim->canShootArrow; }, 10));
  game.RunSeconds(0.3f);
  Snap(game, prefix + "-3-full-draw.png");
  VadazizEvuvod::Arrow* arrow = nullptr;
  ASSERT_TRUE(game.RunUntil([&] { return (arrow = FlyingArrow(game.world, 0.25f)) != nullptr; }, 20));
  Snap(game, prefix + "-4-arrow-flight.png");
  ExpectDrawn(game, arrow->currentArrowSkin.get(), "the arrow in flight");
  const platform::Ref<VadazizEvuvod::Arrow> shot(arrow);
  ASSERT_TRUE(game.RunUntil([&] { return !FlyingArrow(game.world, 0); }, 10));
  game.RunSeconds(0.6f);
  Snap(game, prefix + "-5-hit.png");
  ASSERT_TRUE(shot) << "the arrow is gone";
  ExpectDrawn(game, shot->currentArrowSkin.get(), "the arrow in the target");
  ExpectDrawn(game, NearestTarget(game.world, shot->transform().position()), "the target struck");
}

INSTANTIATE_TEST_SUITE_P(Environments, LevelPicture,
                         ::testing::Values(PictureLevel{0, "desert"}, PictureLevel{2, "interior"},
                                           PictureLevel{3, "dockyard"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace classic_e2e
