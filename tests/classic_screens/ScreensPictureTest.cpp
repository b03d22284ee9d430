// Pictures of the classic screens drawn by the OpenGL renderer on SDL's offscreen driver: the
// score toast, the head-up display's stage bar, the win screen with its stars, the revive offer,
// the loss screen, the pause screen and the first tutorial dialogue. The PNGs go to
// $ARCHERY_SCREENSHOT_DIR (or the test temp folder) for a person to look at; each must show its
// screen's card and buttons in their own colours over their own rectangles, and the win screen
// exactly its lit stars. Skipped without a GL 3.3 context.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreensWorld.h"
#include "classic/ClassicModeUiHelper.h"
#include "classic/RevivePanel.h"
#include "classic/Toast.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
    testsupport::DrawOnlyPictures(s->world);
    platform::GameObject& camera = s->world.CreateGameObject("Camera");
    camera.SetTag(platform::Camera::kMainCameraTag);
    auto& view = camera.AddComponent<platform::Camera>();
    view.clearFlags = platform::CameraClearFlags::SolidColor;
    view.backgroundColor = platform::Color::Hex(0x7FB7E0);  // a sky, as behind a level
  }

  // Saves the picture; returns it for checks.
  engine::Screenshot Save(const std::string& name) {
    s->Frame();
    engine::Screenshot shot = testsupport::Redraw(s->world);
    testsupport::SavePicture(shot, name);
    return shot;
  }

  // The share of the element `part` of the screen `screen` that shows its colour.
  float Shown(const engine::Screenshot& shot, std::string_view screen, std::string_view part = {}) const {
    const platform::Image* image = testsupport::ImageOf(s->world, screen, part);
    EXPECT_NE(image, nullptr) << screen << "/" << part;
    return image ? testsupport::ShareShowing(shot, *image) : 0;
  }
  // The screen's card and its button, each mostly in its own colour (captions cover the rest).
  void ExpectCardAndButton(const engine::Screenshot& shot, std::string_view screen, std::string_view button) const {
    EXPECT_GT(Shown(shot, screen, "Card"), kShown) << screen;
    EXPECT_GT(Shown(shot, screen, "Ribbon"), kShown) << screen;
    EXPECT_GT(Shown(shot, screen, button), kShown) << screen << "/" << button;
  }

  static constexpr float kShown = 0.4f;
  // How far the atlas's star strays from its tint: it is lit from above and bevelled.
  static constexpr float kShadedStar = 0.25f;

  std::unique_ptr<engine::GlContext> context;
  std::unique_ptr<ScreensWorld> s;
};

TEST_F(ScreensPicture, ClassicScreensAsThePlayerSeesThem) {
  Open();
  Collect(*s, 80);
  s->ui->LevelScore(8);
  constexpr float kToastUp = GamePlayUI::kScoreToastDelay + Toast::kPopSeconds + 0.1f;
  s->RunSeconds(kToastUp);
  EXPECT_GT(Shown(Save("classic_toast.png"), "Toast", "ToastIcon"), kShown);
  s->RunSeconds(2.4f - kToastUp);
  const engine::Screenshot hud = Save("classic_hud.png");
  EXPECT_GT(Shown(hud, "PauseButton"), kShown);
  // The stage bar is gold up to the share of the stage's points collected, dark after it.
  const platform::Image* fill = testsupport::ImageOf(s->world, "GameHudBar", "Fill");
  ASSERT_NE(fill, nullptr);
  const platform::Rect bar = testsupport::Inset(fill->GetComponent<platform::RectTransform>()->screenRect(), 2);
  const float filledTo = bar.width * fill->fillAmount();
  const platform::Rect collected{bar.x, bar.y, filledTo, bar.height};
  const platform::Rect missing{bar.x + filledTo + 4, bar.y, bar.width - filledTo - 4, bar.height};
  EXPECT_GT(testsupport::ShareNear(hud, collected, testsupport::DrawnColour(*fill)), kShown);
  EXPECT_LT(testsupport::ShareNear(hud, missing, testsupport::DrawnColour(*fill)), 0.05f);

  s->ui->PauseGame();
  ExpectCardAndButton(Save("classic_pause.png"), "PauseScreen", "ResumeButton");
  s->ui->ResumeGame();

  Win(*s);
  s->RunSeconds(2.5f + 2);
  const engine::Screenshot win = Save("classic_win.png");
  ExpectCardAndButton(win, "WinPanel", "NextButton");
  // A lit star's gold picture covers its slot; an unlit one leaves it grey.
  const auto* helper = s->world.FindObjectOfType<ClassicModeUiHelper>();
  ASSERT_NE(helper, nullptr);
  int lit = 0;
  for (const platform::Ref<platform::GameObject>& star : helper->WinScreen.ScreenStars) {
    ASSERT_TRUE(star);
    const platform::Image* picture = star->GetComponent<platform::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->sprite().empty()) << "the atlas's star, not a plain square";
    const platform::Color gold = testsupport::DrawnColour(*picture);
    const float golden =
        testsupport::ShareNear(win, star->GetComponent<platform::RectTransform>()->screenRect(), gold, kShadedStar);
    EXPECT_EQ(golden > 0.1f, star->activeInHierarchy()) << golden;
    if (star->activeInHierarchy()) ++lit;
  }
  EXPECT_GT(lit, 0);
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
  ExpectCardAndButton(Save("classic_revive.png"), "RevivePanel", "ReviveButton");
  s->ui->revivePanel->UpdateReviveScreen(false);
  s->RunSeconds(2);
  ExpectCardAndButton(Save("classic_fail.png"), "FailPanel", "RestartButton");
}

TEST_F(ScreensPicture, FirstTutorialDialogue) {
  Open({.levelIndex = 0, .dummyLevel = 0, .isCurrent = false, .tutorial = true});
  s->RunSeconds(0.5f);
  ExpectCardAndButton(Save("classic_tutorial.png"), "TutorialDialogue", "Button");
}

}  // namespace
}  // namespace screenstest
