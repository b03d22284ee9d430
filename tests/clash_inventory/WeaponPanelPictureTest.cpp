// Pictures of the duel's weapon panel drawn by the OpenGL renderer on SDL's offscreen driver: the
// first launch on the bows' tab, the spears' tab with a spent spear's lock and reward, and the
// axes' tab with the aim-assistance button locked. The PNGs go to $ARCHERY_SCREENSHOT_DIR (or the
// test temp folder) for a person to look at; each must show the sheet, the open tab, the
// equipped card's frame and the locks in their own colours over their own rectangles. Skipped
// without a GL 3.3 context.
#include "tests/clash_inventory/PanelWorld.h"

#include <memory>
#include <string>

#include "clash/inventory/WeaponInventoryTab.h"
#include "content/Palette.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "support/Pictures.h"

namespace inventorytest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kShown = 0.4f;
constexpr float kTickShown = 0.2f;    // the check mark covers most of its disc
constexpr float kSheetShown = 0.25f;  // tabs and cards cover the rest

using Type = DaderedOdidaWeaponType;

class WeaponPanelPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
  }
  void TearDown() override {
    s.reset();  // the renderer's GL objects go before the context
    context.reset();
  }

  void Open(const Stored& stored = {}) {
    s = std::make_unique<PanelWorld>(stored, context.get());
    testsupport::DrawOnlyPictures(s->world);
    platform::GameObject& camera = s->world.CreateGameObject("Camera");
    camera.SetTag(platform::Camera::kMainCameraTag);
    auto& view = camera.AddComponent<platform::Camera>();
    view.clearFlags = platform::CameraClearFlags::SolidColor;
    view.backgroundColor = content::palette::fight::kSand;  // the arena's ground behind the sheet
  }

  engine::Screenshot Save(const std::string& name) {
    s->Frame();
    engine::Screenshot shot = testsupport::Redraw(s->world);
    testsupport::SavePicture(shot, name);
    return shot;
  }

  // The share of `object`'s image, or of its part `part`, that shows the image's colour.
  static float Showing(const engine::Screenshot& shot, const platform::Ref<platform::GameObject>& object,
                       std::string_view part = {}) {
    platform::Transform* found = !object        ? nullptr
                                 : part.empty() ? &object->transform()
                                                : object->transform().Find(part);
    const platform::Image* image = found ? found->gameObject().GetComponent<platform::Image>() : nullptr;
    EXPECT_NE(image, nullptr);
    return image ? testsupport::ShareShowing(shot, *image) : 0;
  }

  std::unique_ptr<engine::GlContext> context;
  std::unique_ptr<PanelWorld> s;
};

TEST_F(WeaponPanelPicture, TheBowsTabAtFirstLaunch) {
  Open();
  const engine::Screenshot shot = Save("weapon_panel_bows.png");
  EXPECT_GT(Showing(shot, s->panel->inventoryPanel), kSheetShown);
  EXPECT_GT(Showing(shot, s->panel->inventoryWeapons[0].weaponTabBtn->selectedOutline), kShown);
  EXPECT_LT(Showing(shot, s->panel->inventoryWeapons[1].weaponTabBtn->selectedOutline), 0.05f);
  // The equipped card's tick; the locked cards' reward offers.
  EXPECT_GT(Showing(shot, s->Card(Type::Bow, 0).selectedIcon, "Tick"), kTickShown);
  EXPECT_LT(Showing(shot, s->Card(Type::Bow, 1).selectedIcon, "Tick"), 0.05f);
  EXPECT_GT(Showing(shot, s->Card(Type::Bow, 2).lockOverlay, "Reward"), kShown);
  EXPECT_LT(Showing(shot, s->Card(Type::Bow, 1).lockOverlay, "Reward"), 0.05f);
}

TEST_F(WeaponPanelPicture, TheSpearsTabWithASpentSpear) {
  Open({.ints = {{"Spear_1", 0}}, .strings = {{"weaponEquipped", "Spear_0"}}});
  const engine::Screenshot shot = Save("weapon_panel_spears_spent.png");
  EXPECT_GT(Showing(shot, s->panel->inventoryWeapons[1].weaponTabBtn->selectedOutline), kShown);
  EXPECT_GT(Showing(shot, s->Card(Type::Spear, 0).selectedIcon, "Tick"), kTickShown);
  EXPECT_GT(Showing(shot, s->Card(Type::Spear, 1).lockOverlay, "Reward"), kShown);
  EXPECT_GT(Showing(shot, s->Card(Type::Spear, 2).lockOverlay, "Reward"), kShown);
}

TEST_F(WeaponPanelPicture, TheAxesTabWithTheAimAssistanceLocked) {
  Open({.ints = {{"AimAssistance", 0}}, .strings = {{"weaponEquipped", "Axe_1"}}});
  const engine::Screenshot shot = Save("weapon_panel_axes_aim_locked.png");
  EXPECT_GT(Showing(shot, s->panel->inventoryWeapons[2].weaponTabBtn->selectedOutline), kShown);
  EXPECT_GT(Showing(shot, s->Card(Type::Axe, 1).selectedIcon, "Tick"), kTickShown);
  EXPECT_GT(Showing(shot, s->panel->aimAssistanceLock), kShown);
}

}  // namespace
}  // namespace inventorytest
