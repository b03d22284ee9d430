// The end of a duel on the real engine: the result booked the moment an archer dies (the arena's
// win or loss, a win's prize and gems, the spawn pair, the match number), the result screen 2.5 s
// of game time later with its cards and offers, the double prize and the rematch through real
// rewarded shows of the ad stand-ins, what a refused ad leaves, and continue and home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MatchWorld.h"
#include "clash/results/BattleModeWinHandler.h"
#include "content/clash/results/ResultScreen.h"
#include "core/ui/CurrencyAnimationManager.h"
#include "core/ui/CurrencyIconBurst.h"
#include "core/ui/CurrencyIconBurstHandler.h"
#include "platform/render/Camera.h"

namespace clash_match {
namespace {

namespace names = content::result_names;

// Balances put in the store before a match, so a test can work out what it should hold after the
// duel: a win leaves 1000 plus the prize.
constexpr int kCoins = 1000;
constexpr int kGems = 10;
// The keys are spelled out here because the tests both seed the store and read it back by them,
// past the game's own data object. A key renamed in the game has to be renamed here too.
constexpr const char* kCoinsKey = "GameGold_Pref";
constexpr const char* kGemsKey = "GameGems_Pref";
// Holds the number of the match being played and goes up by one when the result is booked. With
// nothing stored, the first match is reported as "1".
constexpr const char* kMatchKey = "RoundModeDesert_Level";

// The dying archer is the loser's: its death is where the result comes from.
void Finish(MatchWorld& match, RoundModePlayerType winner) {
  // The casts give both arms of the conditional one type; pointers to the two archer classes do
  // not convert to each other.
  BaseArcher* loser = winner == RoundModePlayerType::Player ? static_cast<BaseArcher*>(match.opponent())
                                                            : static_cast<BaseArcher*>(match.player());
  // Ten times full health, so one call ends the duel from any health. ResultBooking reads the
  // store right after this with no frame run, so the booking has to happen within the call.
  loser->Damage(loser->maxHealth * 10);
}

// Needs the arena's scene to be loaded, since the result of the search is used without a null
// check. It searches anew at each call, so a test that loads another scene does not go on with the
// old handler.
BattleModeWinHandler& Results(const MatchWorld& match) { return *match.world.FindObjectOfType<BattleModeWinHandler>(); }

// Returns a reference into the handler's own list, so it is good for as long as the handler is. A
// missing side throws, which fails the test, because a reference has no empty value to return.
const WinScreenData& CardOf(const MatchWorld& match, RoundModePlayerType type) {
  for (const WinScreenData& card : Results(match).winScreenData) {
    if (card.type == type) return card;
  }
  throw std::runtime_error("no card for that side");
}

std::string TextOf(const platform::Ref<platform::Text>& text) { return text ? text->text() : "<none>"; }
// Takes a reference held by the handler, where match.Shown searches by name. An object under a
// switched-off parent counts as hidden, and so does an unset reference.
bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeInHierarchy(); }

// Prize and fee come from the match's own data, so retuning an arena does not break the
// expectations.
int Prize(const MatchWorld& match) { return match.data->roundModeDataScriptable.OnWinGetModePrize(match.arena); }
int Fee(const MatchWorld& match) { return match.data->roundModeDataScriptable.GetBetPrice(match.arena); }

// Finishes the match and runs until its result screen shows and no interstitial covers it.
void FinishAndShow(MatchWorld& match, RoundModePlayerType winner) {
  Finish(match, winner);
  // The limit leaves half a second over the 2.5 s delay. A failed ASSERT returns from this helper
  // and not from the test that called it.
  ASSERT_TRUE(match.RunUntil([&] { return match.Shown(names::kScreen); }, 3)) << "no result screen";
  // The tests go on to click by screen position, so a covering ad has to be gone first.
  match.UntilNoAdShows();
}

struct Side {
  const char* name;
  RoundModePlayerType winner;
};
const Side kSides[] = {{"Won", RoundModePlayerType::Player}, {"Lost", RoundModePlayerType::Opponent}};
std::string SideName(const testing::TestParamInfo<Side>& param) { return param.param.name; }

class ResultBooking : public testing::TestWithParam<Side> {};

TEST_P(ResultBooking, IsBookedAtTheDeathAndShownTwoAndAHalfSecondsLater) {
  const bool won = GetParam().winner == RoundModePlayerType::Player;
  // Starting at match 4 tells the two numbers apart: the analytics line must carry 4, the match
  // just played, while the store has already moved to 5.
  MatchWorld match({.storedInts = {{kCoinsKey, kCoins}, {kGemsKey, kGems}, {kMatchKey, 4}}});
  ASSERT_TRUE(match.RunUntil([&] { return match.player()->canShoot; }, 4));
  // Drops what was felt during the opening, so the exact comparison below sees the result's own
  // haptics.
  match.launch.haptics().Clear();
  Finish(match, GetParam().winner);
  // No frame has run since the death, so this is its exact game time and the start of the measured
  // delay.
  const double diedAt = match.world.time().time;

  const int gems = match.Stored(kGemsKey) - kGems;
  EXPECT_EQ(match.Stored(kCoinsKey), won ? kCoins + Prize(match) : kCoins);
  if (won) {
    // The win's gems are checked as a range with both ends allowed. The amount found here is then
    // the one the result screen must show.
    EXPECT_GE(gems, BattleModeWinHandler::kGemsMin);
    EXPECT_LE(gems, BattleModeWinHandler::kGemsMax);
  } else {
    EXPECT_EQ(gems, 0);
  }
  EXPECT_EQ(match.Stored("totalPlayerWins_DesertPrefs"), won ? 1 : 0);
  EXPECT_EQ(match.Stored("totalPlayerLosses_DesertPrefs"), won ? 0 : 1);
  EXPECT_EQ(match.Stored("RoundModeDesert_SpawnPoint"), won ? 1 : 0) << "only a win moves the next match on";
  EXPECT_EQ(match.Stored(kMatchKey), 5);
  // The quotes inside the parts make them match whole values, so "4" is not found in "14". Exactly
  // one line means the match is reported once.
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "\"4\"", won ? "\"Win\"" : "\"Lose\""}).size(), 1u);
  const std::vector<platform::HapticPreset> felt{won ? platform::HapticPreset::Success
                                                     : platform::HapticPreset::Failure};
  EXPECT_EQ(match.launch.haptics().presets(), felt);
  EXPECT_FALSE(match.Shown(names::kScreen)) << "the screen waits";

  ASSERT_TRUE(match.RunUntil([&] { return match.Shown(names::kScreen); }, 3));
  // Time moves in steps of 1/60 s and the screen is looked for between frames, so up to two
  // frames, about 0.033 s, are allowed either way.
  EXPECT_NEAR(match.world.time().time - diedAt, BattleModeWinHandler::kResultScreenDelaySeconds,
              2 * MatchWorld::kFrame);
  EXPECT_EQ(match.Shown(names::kVictoryTitle), won);
  EXPECT_EQ(match.Shown(names::kDefeatTitle), !won);
  // The offer depends on the result: a win can be doubled, a loss can be replayed, and the other
  // button stays hidden.
  EXPECT_EQ(match.Shown(names::kGet2XButton), won);
  EXPECT_EQ(match.Shown(names::kRematchButton), !won);
  EXPECT_TRUE(match.Shown(names::kContinueButton));
  EXPECT_TRUE(match.Shown(names::kHomeButton));
  EXPECT_FALSE(match.Shown(names::kBlocker));

  const BattleModeWinHandler& results = Results(match);
  // The cards belong to sides, not to winner and loser, so the crown and the win and lose icons
  // swap between them with the result.
  const WinScreenData& mine = CardOf(match, RoundModePlayerType::Player);
  const WinScreenData& theirs = CardOf(match, RoundModePlayerType::Opponent);
  EXPECT_EQ(Shown(mine.crownIcon), won);
  EXPECT_EQ(Shown(mine.winIcon), won);
  EXPECT_EQ(Shown(mine.looseIcon), !won);
  EXPECT_EQ(Shown(theirs.crownIcon), !won);
  EXPECT_EQ(Shown(theirs.winIcon), !won);
  EXPECT_EQ(Shown(theirs.looseIcon), won);
  EXPECT_EQ(TextOf(mine.playerTitleText), match.data->playerDataScriptable.GetPlayerName());
  EXPECT_EQ(TextOf(theirs.playerTitleText), StringsScript::selectedProfileData().playerName);
  EXPECT_EQ(TextOf(mine.betAmountText), won ? std::to_string(Prize(match)) : "0");
  // A winning opponent's card shows the arena's prize too, although a loss leaves the player's
  // coins as they were.
  EXPECT_EQ(TextOf(theirs.betAmountText), won ? "0" : std::to_string(Prize(match)));
  EXPECT_EQ(TextOf(results.totalDiamondsEarned), std::to_string(gems));
  EXPECT_EQ(TextOf(results.totalTrophiesEarned), won ? "1" : "0");
  // The top bar is compared with the store after the booking, so on a win it already includes the
  // prize.
  EXPECT_EQ(TextOf(results.topBarCoins), std::to_string(match.Stored(kCoinsKey)));
  EXPECT_EQ(TextOf(results.topBarGems), std::to_string(match.Stored(kGemsKey)));
  EXPECT_EQ(TextOf(results.topBarName), match.data->playerDataScriptable.GetPlayerName());
}

// While the result waits, the survivor turns round to face the camera.
TEST_P(ResultBooking, TheSurvivorTurnsToTheCamera) {
  MatchWorld match;
  Finish(match, GetParam().winner);
  BaseArcher* survivor = GetParam().winner == RoundModePlayerType::Player ? static_cast<BaseArcher*>(match.player())
                                                                          : static_cast<BaseArcher*>(match.opponent());
  ASSERT_TRUE(match.RunUntil([&] { return match.Shown(names::kScreen); }, 3));
  const platform::Transform& root = *survivor->characterRoot;
  const platform::GameObject* camera = match.Object("Main Camera");
  ASSERT_NE(camera, nullptr);
  platform::Vec3 toCamera = camera->transform().position() - root.position();
  // Height is dropped from both directions, so the camera's elevation does not count and the angle
  // measures the turn about the vertical alone.
  toCamera.y = 0;
  platform::Vec3 facing = root.forward();
  facing.y = 0;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp keeps it in range.
  const float degrees =
      glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(toCamera), glm::normalize(facing)), -1.0f, 1.0f)));
  EXPECT_LT(degrees, 10.0f);
}

// The fly-in's icons come with the arena, so showing the screen builds none of them.
TEST_P(ResultBooking, FlyInIconsExistBeforeTheScreenFirstShows) {
  MatchWorld match({.storedInts = {{kCoinsKey, kCoins}}});
  const CurrencyIconBurstHandler& pool = *Results(match).currencyAnimManager->currencyIconBurstHandler;
  ASSERT_FALSE(match.Shown(names::kScreen));
  ASSERT_EQ(static_cast<int>(pool.CurrencyIconBursts.size()), pool.MaxIconToLoadUp);
  // A copy, not a reference: the pool's list is compared with it after the screen has shown, so an
  // icon added, dropped or replaced in between makes the two differ.
  const std::vector<platform::Ref<CurrencyIconBurst>> built = pool.CurrencyIconBursts;
  FinishAndShow(match, GetParam().winner);
  EXPECT_EQ(pool.CurrencyIconBursts, built);
}

INSTANTIATE_TEST_SUITE_P(Sides, ResultBooking, testing::ValuesIn(kSides), SideName);

// The reward pays the prize a second time, once even when the network reports it twice, and the
// menu follows 3 s after it.
class DoublePrize : public testing::TestWithParam<Viewer> {};

TEST_P(DoublePrize, PaysThePrizeOnceMoreAndGoesHomeThreeSecondsLater) {
  MatchWorld match({.storedInts = {{kCoinsKey, kCoins}}, .viewer = GetParam()});
  FinishAndShow(match, RoundModePlayerType::Player);
  // The prize counts twice: once booked at the death, once for the ad. With a prize of 200 this
  // would be 1000 + 400 = 1400.
  const int doubled = kCoins + 2 * Prize(match);
  match.Click(names::kGet2XButton);
  EXPECT_FALSE(match.Shown(names::kGet2XButton));
  // Waits for the exact sum, so a payment that jumped past it in one frame would time out here.
  ASSERT_TRUE(match.RunUntil([&] { return match.Stored(kCoinsKey) == doubled; }, 15)) << "the reward never paid";
  const double paidAt = match.world.time().time;
  EXPECT_TRUE(match.Shown(names::kBlocker));
  EXPECT_EQ(TextOf(CardOf(match, RoundModePlayerType::Player).playerWinAmountsText), std::to_string(2 * Prize(match)));
  // One line is expected for both viewers, so a reward reported twice must not be logged twice
  // either.
  EXPECT_EQ(
      match.AnalyticsLines({"Round", "RoundModeDesert", "\"1\"", "ResultScreen", "ClaimedMultipliedReward"}).size(),
      1u);

  ASSERT_TRUE(match.RunUntil([&] { return match.InScene(SceneNames::MainMenu); }, 5));
  // One frame more is allowed than for the result screen's delay, as the menu also has to become
  // the active scene.
  EXPECT_NEAR(match.world.time().time - paidAt, BattleModeWinHandler::kHomeAfterDoubleSeconds, 3 * MatchWorld::kFrame);
  // Runs on in the menu so that a second payment arriving late would still show in the coins.
  match.RunSeconds(1);
  EXPECT_EQ(match.Stored(kCoinsKey), doubled);
}

INSTANTIATE_TEST_SUITE_P(Viewers, DoublePrize, testing::Values(Viewer::WatchesToTheEnd, Viewer::RewardReportedTwice),
                         [](const testing::TestParamInfo<Viewer>& param) {
                           // Names just the two viewers listed above. A third would take the
                           // second one's name, and test names have to be unique, so it needs its
                           // own case here.
                           return param.param == Viewer::WatchesToTheEnd ? "WatchesToTheEnd" : "RewardReportedTwice";
                         });

// The rematch replays the active arena after its ad, taking the fee when the player can pay it and
// nothing when the coins fall short.
struct RematchCase {
  const char* name;
  int coins;
  // Multiplied by the arena's fee: 1 expects the coins to drop by one fee, 0 expects them
  // untouched.
  int feesTaken;
};

class Rematch : public testing::TestWithParam<RematchCase> {};

TEST_P(Rematch, ReplaysTheArenaAfterItsAd) {
  MatchWorld match({.storedInts = {{kCoinsKey, GetParam().coins}}, .viewer = Viewer::WatchesToTheEnd});
  FinishAndShow(match, RoundModePlayerType::Opponent);
  match.Click(names::kRematchButton);
  EXPECT_FALSE(match.Shown(names::kRematchButton));
  // The finished match's manager stays over and there may be none while the scene loads, so a
  // manager that is not over can only be the second match's.
  ASSERT_TRUE(match.RunUntil([&] { return match.manager() && !match.manager()->IsOver(); }, 15)) << "no second match";
  match.Frame();  // the new manager starts
  EXPECT_FALSE(match.Shown(names::kScreen));
  EXPECT_EQ(match.Stored(kCoinsKey), GetParam().coins - GetParam().feesTaken * Fee(match));
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "\"1\"", "ResultScreen", "ClickedRematchBtn"}).size(),
            1u);
  // The loss moved the stored number from 1 to 2, so the rematch starts as match 2, while the
  // click was logged under match 1.
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "\"2\"", "Started"}).size(), 1u);
  EXPECT_EQ(match.world.time().timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(Coins, Rematch,
                         testing::Values(RematchCase{"PaysTheFee", kCoins, 1}, RematchCase{"ShortOfTheFee", 60, 0}),
                         [](const testing::TestParamInfo<RematchCase>& param) {
                           return std::string(param.param.name);
                         });

// A refused or missing ad changes nothing on the screen but the button pressed.
struct RefusedCase {
  const char* name;
  Viewer viewer;
  RoundModePlayerType winner;
  // Has to be the offer that goes with the winner, since the other button is not on the screen to
  // be clicked.
  std::string_view button;
};

class RefusedAd : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAd, LeavesTheScreenAsItWasButTheButton) {
  const RefusedCase& c = GetParam();
  MatchWorld match({.storedInts = {{kCoinsKey, kCoins}}, .viewer = c.viewer});
  FinishAndShow(match, c.winner);
  // Read after the win or loss is booked, so in the winning cases it already includes the first
  // prize.
  const int coins = match.Stored(kCoinsKey);
  const std::string shown = TextOf(CardOf(match, RoundModePlayerType::Player).betAmountText);
  match.Click(c.button);
  // Far longer than the 3 s after which a paid double prize goes to the menu, so a reward wrongly
  // given would have shown by now.
  match.RunSeconds(12);
  match.UntilNoAdShows();

  EXPECT_FALSE(match.Shown(c.button));
  EXPECT_EQ(match.Stored(kCoinsKey), coins);
  EXPECT_EQ(TextOf(CardOf(match, RoundModePlayerType::Player).betAmountText), shown);
  EXPECT_TRUE(match.Shown(names::kScreen));
  EXPECT_TRUE(match.Shown(names::kContinueButton));
  EXPECT_TRUE(match.Shown(names::kHomeButton));
  EXPECT_FALSE(match.Shown(names::kBlocker));
  EXPECT_TRUE(match.InScene(SceneNames::RoundModeDesert));
  // Neither offer may leave a line when the ad is refused: the action is logged for an ad that
  // paid, not for the press.
  EXPECT_TRUE(match.AnalyticsLines({"ResultScreen"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Offers, RefusedAd,
    testing::Values(
        RefusedCase{"DoubleClosedEarly", Viewer::ClosesEarly, RoundModePlayerType::Player, names::kGet2XButton},
        RefusedCase{"DoubleWithNoAd", Viewer::NoAdAvailable, RoundModePlayerType::Player, names::kGet2XButton},
        RefusedCase{"RematchClosedEarly", Viewer::ClosesEarly, RoundModePlayerType::Opponent, names::kRematchButton},
        RefusedCase{"RematchWithNoAd", Viewer::NoAdAvailable, RoundModePlayerType::Opponent, names::kRematchButton}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

// Continue and home leave for the menu at full speed, whatever slow motion was running; continue
// asks the menu to reopen on the arena strip.
struct LeaveCase {
  const char* name;
  std::string_view button;
  const char* action;
  bool toTheArenas;
};

class LeaveResults : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveResults, ReportsAndLoadsTheMenu) {
  const LeaveCase& c = GetParam();
  MatchWorld match({.storedInts = {{kMatchKey, 7}}});
  FinishAndShow(match, RoundModePlayerType::Player);
  // Set by hand to stand for slow motion still running; Click then runs three frames, within which
  // the speed must be back to 1.
  match.world.time().timeScale = 0.05f;
  match.Click(c.button);
  EXPECT_EQ(match.world.time().timeScale, 1);
  // The click is logged under 7, the match just played, although the store holds 8 since the
  // death.
  EXPECT_EQ(match.AnalyticsLines({"Round", "RoundModeDesert", "\"7\"", "ResultScreen", c.action}).size(), 1u);
  ASSERT_TRUE(match.RunUntil([&] { return match.InScene(SceneNames::MainMenu); }, 3));
  // The flag outlives the arena's scene and is read once the menu is active: set by continue,
  // clear after home.
  EXPECT_EQ(StringsScript::onButtonClickHomeRoundMode(), c.toTheArenas);
  EXPECT_EQ(match.Stored(kMatchKey), 8) << "leaving books nothing more";
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveResults,
                         testing::Values(LeaveCase{"Continue", names::kContinueButton, "ClickedContinueBtn", true},
                                         LeaveCase{"Home", names::kHomeButton, "ClickedHomeBtn", false}),
                         [](const testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace clash_match
