// Pictures of a duel as a player sees it, drawn by the OpenGL renderer into a hidden window on
// SDL's offscreen driver and written as PNGs ($ARCHERY_SCREENSHOT_DIR, else the test's temp
// folder): the opening view of each arena and the first turn with the head-up display, and over
// a duel the clash bot plays, the player aiming with the trajectory and the read-out, the first
// shot in slow motion and the opponent down at the end. Each must show both health bars in their
// colours. Then both result screens over the dimmed arena, each with its banner's colour.
// Skips without GL 3.3.
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "app/bots/ClashBot.h"
#include "clash/projectiles/SlowMotionRamp.h"
#include "content/Palette.h"
#include "content/clash/results/ResultScreen.h"
#include "core/RoundModePlayerType.h"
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
// Named in the test's name by its name, not by its bytes (which hold addresses and change per run).
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = testsupport::OffscreenGlContext(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
  }

  engine::Screenshot Picture(MatchWorld& match, const std::string& arena, const std::string& moment) {
    match.DrawnFrame();
    engine::Screenshot shot = engine::Screenshot::Capture(kWidth, kHeight);
    testsupport::SavePicture(shot, "clash_" + arena + "_" + moment + ".png");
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

class MatchPictures : public PictureTest, public ::testing::WithParamInterface<PictureCase> {};
using DuelPictures = PictureTest;

TEST_P(MatchPictures, OpeningAndFirstTurnShowTheHud) {
  MatchWorld match({.shippedArena = true, .arena = GetParam().arena}, context_.get());
  match.RunSeconds(1.5f);
  Picture(match, GetParam().name, "opening");
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 3));
  match.RunSeconds(1.0f);
  const engine::Screenshot turn = Picture(match, GetParam().name, "first_turn");
  EXPECT_GT(ShareOf(match, turn, "PlayerHealthFill", content::palette::fight::kBarPlayer), 0.6f);
  EXPECT_GT(ShareOf(match, turn, "OpponentHealthFill", content::palette::fight::kBarOpponent), 0.6f);
}

// The desert's duel, cut short: the opponent is left one hit from the end, and the player's first shot, aimed at the
// head, is a head shot that runs slow motion and ends the duel.
TEST_F(DuelPictures, ADuelAsThePlayerSeesIt) {
  MatchWorld match({.storedInts = {{"ClashTutorialComplete", 1}}, .shippedArena = true}, context_.get());
  app::ClashBot bot(match.launch.input());
  bot.AimForTheHead(true);
  match.PlayWith([&bot](platform::World& world) { bot.BeforeFrame(world); });
  ArcheryPlayer& player = *match.player();
  ASSERT_TRUE(match.RunUntil([&] { return player.isAiming && player.ReadyToShoot(); }, 20)) << "the player never aimed";
  match.opponent()->currentHealth = 1;
  match.opponent()->UpdateHealthUI();
  match.RunSeconds(0.3f);
  const engine::Screenshot aiming = Picture(match, "desert", "aiming");
  EXPECT_GT(ShareOf(match, aiming, "PlayerHealthFill", content::palette::fight::kBarPlayer), 0.6f);

  // Pictured at the slowest, as the projectile closes on the opponent.
  ASSERT_TRUE(match.RunUntil([&] { return match.world.time().timeScale < SlowMotionRamp::kSlowScale + 0.01f; }, 400))
      << "no slow motion";
  Picture(match, "desert", "slow_motion");
  ASSERT_TRUE(match.RunUntil([&] { return match.manager()->IsOver(); }, 400)) << "the duel never ended";
  match.RunSeconds(2.5f);
  Picture(match, "desert", "opponent_down");
  EXPECT_EQ(match.opponent()->currentState, BaseArcher::ArcherState::Dead);
  std::vector<BodyPartType> struck;
  for (const HitImpactsHandler& impact : match.hud()->hitImpacts) {
    if (impact.impactIcon->activeSelf()) struck.push_back(impact.bodyPartType);
  }
  EXPECT_EQ(struck, std::vector<BodyPartType>{BodyPartType::HeadShot});
  EXPECT_EQ(bot.shotsFired(), 1);
}

struct ResultPicture {
  const char* name;
  RoundModePlayerType winner;
  platform::Color ribbon;
  bool claimsTheDoublePrize = false;  // pictured as its coins fly into the top bar
};
void PrintTo(const ResultPicture& c, std::ostream* out) { *out << c.name; }

class ResultPictures : public PictureTest, public ::testing::WithParamInterface<ResultPicture> {};

// A balance and a record as a player some matches in has them; the loser is killed outright.
TEST_P(ResultPictures, TheResultScreenOverTheDimmedArena) {
  const ResultPicture& c = GetParam();
  MatchWorld match({.storedInts = {{"ClashTutorialComplete", 1},
                                   {"GameGold_Pref", 1350},
                                   {"GameGems_Pref", 42},
                                   {"totalPlayerWins_DesertPrefs", 6},
                                   {"RoundModeDesert_Level", 9}},
                    .shippedArena = true,
                    .viewer = c.claimsTheDoublePrize ? std::optional(Viewer::WatchesToTheEnd) : std::nullopt},
                   context_.get());
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 4));
  BaseArcher* loser = c.winner == RoundModePlayerType::Player ? static_cast<BaseArcher*>(match.opponent())
                                                              : static_cast<BaseArcher*>(match.player());
  loser->Damage(loser->maxHealth * 10);
  ASSERT_TRUE(match.RunUntil([&] { return match.Shown(content::result_names::kScreen); }, 3));
  match.RunSeconds(0.6f);  // the banner and the crown have popped in
  if (c.claimsTheDoublePrize) {
    match.UntilNoAdShows();
    const int paid = match.data->playerDataScriptable.GetCoins();
    match.Click(content::result_names::kGet2XButton);
    ASSERT_TRUE(match.RunUntil([&] { return match.data->playerDataScriptable.GetCoins() > paid; }, 10));
    match.RunSeconds(0.5f);
  }
  const engine::Screenshot shot = Picture(match, "desert", c.name);
  EXPECT_GT(ShareOf(match, shot, "Ribbon", c.ribbon), 0.3f) << "the banner is not in its colour";
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultPictures,
    ::testing::Values(ResultPicture{"result_victory", RoundModePlayerType::Player, content::palette::results::kVictory},
                      ResultPicture{"result_defeat", RoundModePlayerType::Opponent, content::palette::results::kDefeat},
                      ResultPicture{"result_double_prize", RoundModePlayerType::Player,
                                    content::palette::results::kVictory, true}),
    [](const ::testing::TestParamInfo<ResultPicture>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(Arenas, MatchPictures,
                         ::testing::Values(PictureCase{"desert", SceneNames::RoundModeDesert},
                                           PictureCase{"snow", SceneNames::RoundModeSnow},
                                           PictureCase{"island", SceneNames::RoundModeIsland}),
                         [](const ::testing::TestParamInfo<PictureCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace clash_match
