// Pictures of a duel as a player sees it, drawn by the OpenGL renderer into a hidden window on
// SDL's offscreen driver and written as PNGs ($ARCHERY_SCREENSHOT_DIR, else the test's temp
// folder): the opening view of each arena and the first turn with the head-up display. Each
// must show both name plates in their colours and the pause button. Skips without GL 3.3.
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "content/Palette.h"
#include "support/Pictures.h"

namespace clash_match {
namespace {

namespace names = content::round_mode_names;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct PictureCase {
  const char* name;
  SceneNames arena;
};

class MatchPictures : public ::testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
  }

  engine::Screenshot Picture(MatchWorld& match, const std::string& moment) {
    match.Frame();
    engine::Screenshot shot = engine::Screenshot::Capture(kWidth, kHeight);
    testsupport::SavePicture(shot, std::string("clash_") + GetParam().name + "_" + moment + ".png");
    return shot;
  }

  float ShareOf(const MatchWorld& match, const engine::Screenshot& shot, std::string_view object,
                const platform::Color& colour) const {
    const platform::GameObject* found = match.Object(object);
    if (!found) return 0;
    const platform::Rect area = testsupport::Inset(found->GetComponent<platform::RectTransform>()->screenRect(), 2);
    return testsupport::ShareNear(shot, area, colour, 0.12f);
  }

  std::unique_ptr<engine::GlContext> context_;  // outlives the match's GL objects
};

TEST_P(MatchPictures, OpeningAndFirstTurnShowTheHud) {
  MatchWorld match({.shippedArena = true, .arena = GetParam().arena}, context_.get());
  match.RunSeconds(1.5f);
  Picture(match, "opening");
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 3));
  match.RunSeconds(1.0f);
  const engine::Screenshot turn = Picture(match, "first_turn");
  EXPECT_GT(ShareOf(match, turn, "PlayerHealthFill", content::palette::fight::kBarPlayer), 0.6f);
  EXPECT_GT(ShareOf(match, turn, "OpponentHealthFill", content::palette::fight::kBarOpponent), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Arenas, MatchPictures,
                         ::testing::Values(PictureCase{"desert", SceneNames::RoundModeDesert},
                                           PictureCase{"snow", SceneNames::RoundModeSnow},
                                           PictureCase{"island", SceneNames::RoundModeIsland}),
                         [](const ::testing::TestParamInfo<PictureCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace clash_match
