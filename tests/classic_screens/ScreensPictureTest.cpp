// Pictures of the classic screens drawn by the OpenGL renderer on SDL's offscreen driver: the
// head-up display with a score toast, the win screen with its stars, the revive offer, the loss
// screen, the pause screen and the first tutorial dialogue. The PNGs go to
// $ARCHERY_SCREENSHOT_DIR (or the test temp folder) for a person to look at; the checks only
// make sure each screen is on the picture. Skipped without a GL 3.3 context.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic/ClassicModeUiHelper.h"
#include "classic/RevivePanel.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/render/Camera.h"
#include "ScreensWorld.h"
#include "support/Pictures.h"

namespace screenstest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class ScreensPicture : public ::testing::Test {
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

  void Open(const LevelSetup& setup = {}) {
    s = std::make_unique<ScreensWorld>(setup, context.get());
    platform::GameObject& camera = s->world.CreateGameObject("Camera");
    camera.SetTag(platform::Camera::kMainCameraTag);
    auto& view = camera.AddComponent<platform::Camera>();
    view.clearFlags = platform::CameraClearFlags::SolidColor;
    view.backgroundColor = platform::Color::Hex(0x7FB7E0);  // a sky, as behind a level
  }

  // Saves the picture; returns it for checks.
  engine::Screenshot Save(const std::string& name) {
    s->Frame();
    engine::Screenshot shot = engine::Screenshot::Capture(kWidth, kHeight);
    testsupport::SavePicture(shot, name);
    return shot;
  }

  // The picture at the screen's centre is no longer the sky.
  static void ExpectCovered(const engine::Screenshot& shot, int x, int y) {
    const platform::Color sky = platform::Color::Hex(0x7FB7E0);
    const platform::Color seen = shot.Average(x, y, 3);
    EXPECT_GT(glm::length(platform::Vec3(seen.r, seen.g, seen.b) - platform::Vec3(sky.r, sky.g, sky.b)), 0.1f);
  }

  std::unique_ptr<engine::GlContext> context;
  std::unique_ptr<ScreensWorld> s;
};

TEST_F(ScreensPicture, ClassicScreensAsThePlayerSeesThem) {
  Open();
  Collect(*s, 80);
  s->ui->LevelScore(8);
  s->RunSeconds(2.4f);
  ExpectCovered(Save("classic_hud.png"), kWidth / 2, kHeight - 60);

  s->ui->PauseGame();
  ExpectCovered(Save("classic_pause.png"), kWidth / 2, kHeight / 2);
  s->ui->ResumeGame();

  Win(*s);
  s->RunSeconds(2.5f + 2);
  ExpectCovered(Save("classic_win.png"), kWidth / 2, kHeight / 2);
  s->ui->Reward2XCoins();
  s->RunSeconds(0.45f);
  Save("classic_win_coins.png");
}

TEST_F(ScreensPicture, ReviveAndLossScreens) {
  Open();
  Collect(*s, 30);
  s->ui->GameProgress();
  s->ui->CallRevivePanel();
  s->RunSeconds(2);
  ExpectCovered(Save("classic_revive.png"), kWidth / 2, kHeight / 2);
  s->ui->revivePanel->UpdateReviveScreen(false);
  s->RunSeconds(2);
  ExpectCovered(Save("classic_fail.png"), kWidth / 2, kHeight / 2);
}

TEST_F(ScreensPicture, FirstTutorialDialogue) {
  Open({.levelIndex = 0, .dummyLevel = 0, .isCurrent = false, .tutorial = true});
  s->RunSeconds(0.5f);
  ExpectCovered(Save("classic_tutorial.png"), kWidth / 2, kHeight / 2);
}

}  // namespace
}  // namespace screenstest
