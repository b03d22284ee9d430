// The ten weapon models of the shipped data, drawn side on by the OpenGL renderer on SDL's
// offscreen driver, bows in the top rows, then spears, then axes: the picture goes to
// $ARCHERY_SCREENSHOT_DIR (or the test temp folder) for a person to judge each model against its
// name. Each model must cover a part of its own cell. Skipped
// without a GL 3.3 context.
#include <gtest/gtest.h>

#include <string>

#include "clash/weapons/ClashAssets.h"
#include "content/GameData.h"
#include "content/clash/weapons/WeaponModels.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "support/HeadlessLaunch.h"
#include "support/Pictures.h"

namespace inventorytest {
namespace {

using platform::Color;
using platform::Vec3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 2;
constexpr float kColumnStep = 2.1f;  // metres between cells, along the weapons' +Z
constexpr float kRowStep = 1.45f;
constexpr float kTilt = -30;       // each model turned about X, so a spear fits its cell
constexpr float kCellHalf = 0.6f;  // of a cell's height, in metres, searched for the model
// A thin bow seen side on covers a few hundredths of its cell; an empty cell covers none.
constexpr float kMostlyBackground = 0.99f;

TEST(WeaponModelsPicture, EveryWeaponDrawsItsModelInItsCell) {
  std::string error;
  auto context = testsupport::OffscreenGlContext(kWidth, kHeight, error);
  if (!context) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
  {
    testsupport::HeadlessLaunch launch({.drawWith = context.get()});
    platform::World& world = launch.world();
    const content::GameData& data = content::ProvideGameData(world);
    content::clash::RegisterWeaponTemplates(world, data.clashWeapons, {});

    world.Get<platform::RenderSettings>().ambientLight = Color::Hex(0x8a8f99);
    platform::GameObject& sun = world.CreateGameObject("Sun");
    sun.transform().SetRotation(platform::math::Euler({40, -120, 0}));
    sun.AddComponent<platform::Light>().intensity = 1.1f;
    platform::GameObject& eye = world.CreateGameObject("Camera");
    eye.SetTag(platform::Camera::kMainCameraTag);
    eye.transform().SetPosition({8, 0, 0});
    eye.transform().LookAt({0, 0, 0});
    platform::Camera& camera = eye.AddComponent<platform::Camera>();
    camera.clearFlags = platform::CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0x6f8fb0);

    const auto& weapons = data.clashWeapons.weapons;
    const int rows = (static_cast<int>(weapons.size()) + kColumns - 1) / kColumns;
    std::vector<Vec3> centres;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
      const float column = static_cast<float>(static_cast<int>(i) % kColumns) - (kColumns - 1) * 0.5f;
      const float row = static_cast<float>(static_cast<int>(i) / kColumns) - (rows - 1) * 0.5f;
      const Vec3 centre{0, -row * kRowStep, column * kColumnStep};  // +Z runs to the picture's right
      platform::GameObject& cell = world.CreateGameObject("Cell_" + weapons[i].info.displayName);
      cell.transform().SetPosition(centre);
      cell.transform().SetRotation(platform::math::Euler({kTilt, 0, 0}));
      const ClashAssets::Template* model = ClashAssets::Of(world).Find(weapons[i].info.weaponAssetPath);
      ASSERT_NE(model, nullptr) << weapons[i].info.weaponAssetPath;
      (*model)(world, cell.transform());
      centres.push_back(centre);
    }
    for (int i = 0; i < 2; ++i) world.RunFrame(1.0f / 60.0f);
    const engine::Screenshot shot = engine::Screenshot::Capture(kWidth, kHeight);
    testsupport::SavePicture(shot, "weapon_models.png");

    for (std::size_t i = 0; i < weapons.size(); ++i) {
      SCOPED_TRACE(weapons[i].info.displayName);
      const Vec3 low = camera.WorldToScreenPoint(centres[i] + Vec3(0, -kCellHalf, kColumnStep * 0.45f));
      const Vec3 high = camera.WorldToScreenPoint(centres[i] + Vec3(0, kCellHalf, -kColumnStep * 0.45f));
      const platform::Rect cell{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                std::abs(high.y - low.y)};
      EXPECT_LT(testsupport::ShareNear(shot, cell, camera.backgroundColor, 0.03f), kMostlyBackground)
          << "an empty cell";
    }
  }
}

}  // namespace
}  // namespace inventorytest
