// Matchmaking on the launched menu: the countdown on game time, the reveal of the opponent, the
// made match with its pot, the fee paid at the end and the arena loaded 2 s after it, and a
// cancel that costs nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "core/StringsScript.h"
#include "menu/ClashStrip.h"
#include "menu/ShuffleIconsHandler.h"

namespace menutest {
namespace {

constexpr int kFramesPerSecond = 20;  // ShellWorld's frame is 0.05 s

// A label's texts, each with the frame it first showed on (0: before the first frame).
struct Shown {
  std::string text;
  int frame;
};

// Compares the label once a frame and records changes, not frames, so a text that stays up takes
// one entry. The entry at frame 0 holds what was there before the first step, and a change undone
// within one frame goes unseen.
std::vector<Shown> Watch(MenuWorld& menu, const platform::Text& label, int frames) {
  std::vector<Shown> shown{{label.text(), 0}};
  for (int i = 1; i <= frames; ++i) {
    menu.Frames(1);
    if (label.text() != shown.back().text) shown.push_back({label.text(), i});
  }
  return shown;
}

std::string Wait(int seconds) { return "WAIT FOR " + std::to_string(seconds) + " SEC"; }

// Frames until the match is made; false if it never is within `seconds`.
bool RunUntilMade(ClashStrip& clash, int seconds) {
  // Looks before it steps, so it returns on the very frame the match was made. The pot test needs
  // that: one frame more and the pot would no longer read 0.
  for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
    if (clash.matchMadeText->activeSelf()) return true;
    clash.menu.Frames(1);
  }
  // Covers a match made by the last frame stepped, which the loop did not look at again.
  return clash.matchMadeText->activeSelf();
}

struct CountdownCase {
  int seconds;
  bool onPanel;  // where the handler lives
};

class Countdown : public MenuTest, public ::testing::WithParamInterface<CountdownCase> {};

// For 3 seconds the label must read 3, 2, 1 and 0, first seen near frames 0, 20, 40 and 60: four
// texts, hence `seconds + 1` entries.
TEST_P(Countdown, ShowsEverySecondDownToOneThenZeroWhenTheMatchIsMade) {
  const int seconds = GetParam().seconds;
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", 1000}}}), GetParam().onPanel);
  // Set before LoadBattle, which starts the search and puts the full time on the label at once.
  clash.matchMaking->matchMakingTime = seconds;
  clash.strip->LoadBattle(SceneNames::RoundModeDesert, 100, 200);
  // Watches one second longer than the countdown, so the zero has time to appear and a text
  // following it would make the list too long.
  const std::vector<Shown> shown = Watch(clash.menu, *clash.timer, (seconds + 1) * kFramesPerSecond);
  ASSERT_EQ(static_cast<int>(shown.size()), seconds + 1);
  for (int i = 0; i <= seconds; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[static_cast<std::size_t>(i)].text, Wait(seconds - i));
    if (i > 0) {
      // One frame of slack, as sums of 0.05 s steps need not land exactly on a whole second.
      EXPECT_NEAR(shown[static_cast<std::size_t>(i)].frame - shown[static_cast<std::size_t>(i - 1)].frame,
                  kFramesPerSecond, 1);
    }
  }
  EXPECT_TRUE(clash.matchMadeText->activeSelf());
  EXPECT_FALSE(clash.cancel->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Seconds, Countdown,
                         ::testing::Values(CountdownCase{1, false}, CountdownCase{3, false},
                                           CountdownCase{MatchMakingHandler::kAuthoredMatchMakingTime, false},
                                           CountdownCase{3, true}));

// `step` is the prize divided by 20 in whole numbers and `last` the first multiple of it that
// reaches the prize. 250 gives 12 and stops at 21 * 12 = 252, past the prize; 200 gives 10 and
// stops at exactly 200.
struct PotCase {
  int prize;
  int step;
  int last;
};

class Pot : public MenuTest, public ::testing::WithParamInterface<PotCase> {};

TEST_P(Pot, CountsUpByATwentiethOfThePrizeEachFrameAndOnlyThenTakesTheFee) {
  const PotCase pot = GetParam();
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", 1000}}}));
  clash.matchMaking->matchMakingTime = 1;
  clash.strip->LoadBattle(SceneNames::RoundModeDesert, 100, pot.prize);
  EXPECT_EQ(clash.playerBet->text(), "100");
  EXPECT_EQ(clash.enemyBet->text(), "100");
  ASSERT_TRUE(RunUntilMade(clash, 2));
  // On the frame the match is made the bets drop to 0 and the pot starts from 0, while the balance
  // is still whole.
  EXPECT_EQ(clash.pot->text(), "0");
  EXPECT_EQ(clash.playerBet->text(), "0");
  EXPECT_EQ(clash.enemyBet->text(), "0");
  EXPECT_EQ(clash.Coins(), 1000);
  // Searched for anywhere in the list, since other presets may have been played as well.
  EXPECT_NE(std::find(clash.Haptics().begin(), clash.Haptics().end(), platform::HapticPreset::RigidImpact),
            clash.Haptics().end());
  // One pass is one frame. For a prize of 250 the coins stay at 1000 up to a pot of 240 and are
  // 900 on the frame it shows 252: the fee goes when the count reaches the prize.
  for (int expected = pot.step; expected <= pot.last; expected += pot.step) {
    clash.menu.Frames(1);
    SCOPED_TRACE(expected);
    EXPECT_EQ(clash.pot->text(), std::to_string(expected));
    EXPECT_EQ(clash.Coins(), expected < pot.prize ? 1000 : 900);
  }
  // More frames must neither raise the pot nor take the fee a second time.
  clash.menu.Frames(5);
  EXPECT_EQ(clash.pot->text(), std::to_string(pot.last));
  EXPECT_EQ(clash.Coins(), 900);
}

INSTANTIATE_TEST_SUITE_P(Prizes, Pot, ::testing::Values(PotCase{250, 12, 252}, PotCase{200, 10, 200}));

TEST_F(MenuTest, AMadeMatchTakesTheWholeBalanceWhenItIsTheFeeAndLoadsTheArenaTwoSecondsLater) {
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", 250}}}));
  coretest::ShellWorld& shell = *clash.menu.shell;
  // Later checks compare with this count instead of 0, so loads made during the launch do not
  // matter.
  const std::size_t loads = shell.SceneLoads().size();
  clash.matchMaking->matchMakingTime = 1;
  clash.strip->LoadBattle(SceneNames::RoundModeSnow, 250, 500);
  EXPECT_EQ(StringsScript::activeEnvironment(), SceneNames::RoundModeSnow);
  int frame = 0;
  // Ends on the frame the fee is taken. That is due after about 40 frames, 20 of countdown and 20
  // of pot at 25 a frame; the cap of 60 keeps a missing fee from looping forever.
  for (; clash.Coins() == 250 && frame < 3 * kFramesPerSecond; ++frame) clash.menu.Frames(1);
  ASSERT_EQ(clash.Coins(), 0);
  EXPECT_EQ(clash.pot->text(), "500");
  EXPECT_EQ(shell.SceneLoads().size(), loads);
  int framesToLoad = 0;
  // Counts from the fee, not from the made match. The load is due after 40 frames and the cap is
  // 80, so a load that never comes fails the check below.
  for (; shell.ActiveScene() == SceneNames::MainMenu && framesToLoad < 4 * kFramesPerSecond; ++framesToLoad)
    shell.Frame();
  EXPECT_EQ(shell.ActiveScene(), SceneNames::RoundModeSnow);
  EXPECT_NEAR(framesToLoad, 2 * kFramesPerSecond, 1);
  EXPECT_EQ(shell.data->playerDataScriptable.GetCoins(), 0);
}

TEST_F(MenuTest, CancellingTakesNoCoinsLoadsNothingAndTheNextSearchCountsAfresh) {
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", 1000}}}));
  coretest::ShellWorld& shell = *clash.menu.shell;
  auto& anim = clash.menu.Find<MenuAnimHandler>();
  const std::size_t loads = shell.SceneLoads().size();
  clash.strip->LoadBattle(SceneNames::RoundModeDesert, 100, 200);
  EXPECT_EQ(anim.activeScreentype, BottomButtonActionType::MatchMakingScreen);
  // Stops half a second away from the nearest tick, so a frame of rounding cannot change the text.
  // Two full seconds have passed, and 3 are left of the authored time.
  shell.RunSeconds(2.5f);
  EXPECT_EQ(clash.timer->text(), Wait(3));
  clash.Tap(*clash.cancel);
  EXPECT_FALSE(clash.panel->activeSelf());
  EXPECT_FALSE(clash.matchMaking->matchMade);
  EXPECT_EQ(anim.activeScreentype, BottomButtonActionType::LevelScreen);
  EXPECT_TRUE(anim.isSideButtonIn);
  // Far longer than the rest of the countdown, the pot and the 2 s before the load together, so
  // anything the cancel left running would show up in the checks below.
  shell.RunSeconds(10);
  EXPECT_EQ(clash.Coins(), 1000);
  EXPECT_EQ(shell.ActiveScene(), SceneNames::MainMenu);
  EXPECT_EQ(shell.SceneLoads().size(), loads);
  // The label keeps the text it had at the cancel, which shows that the countdown stopped and was
  // not merely hidden.
  EXPECT_EQ(clash.timer->text(), Wait(3));
  EXPECT_FALSE(clash.matchMadeText->activeSelf());

  clash.strip->LoadBattle(SceneNames::RoundModeDesert, 100, 200);
  EXPECT_TRUE(clash.panel->activeSelf());
  // The new search starts from the full time at once, and one second later has lost exactly one: a
  // leftover countdown running beside it would take away more.
  EXPECT_EQ(clash.timer->text(), Wait(MatchMakingHandler::kAuthoredMatchMakingTime));
  shell.RunSeconds(1);
  EXPECT_EQ(clash.timer->text(), Wait(MatchMakingHandler::kAuthoredMatchMakingTime - 1));
  EXPECT_EQ(clash.Coins(), 1000);
}

// The parameter is the fixture's `onPanel`.
class Reveal : public MenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Reveal, DressesTheOpponentCardAndTheNextSearchHidesItAgain) {
  ClashStrip clash(
      Launch({.storedInts = {{"totalPlayerWins_SnowPrefs", 7}}, .storedStrings = {{"PlayerName", "ROBIN"}}}),
      GetParam());
  content::GameData& data = *clash.menu.shell->data;
  // A picker of the test's own, linked to the fixture's handler. Calling it directly reveals an
  // opponent at once, so 200 reveals fit in without a frame of countdown passing.
  auto& picker = clash.world.CreateGameObject("Picker").AddComponent<ShuffleIconsHandler>();
  picker.shuffleDataScriptable = &data.shuffleDataScriptable;
  picker.matchMakingHandler = *clash.matchMaking;
  const MatchMakingData& player = clash.matchMaking->playerMatchMakingData[0];
  const MatchMakingData& opponent = clash.matchMaking->playerMatchMakingData[1];

  clash.strip->LoadBattle(SceneNames::RoundModeSnow, 250, 500);
  // The wins belong to the arena being searched: 7 is stored for the snow arena, and the desert
  // search at the end shows 0 because nothing is stored for it.
  EXPECT_EQ(player.noOfWins->text(), "7");
  EXPECT_EQ(player.playerName->text(), "ROBIN");
  EXPECT_EQ(player.playerAvatar->sprite(),
            data.playerDataScriptable.GetPlayerAvatar(CharacterType::Defalut)->playerAvatar);
  EXPECT_TRUE(clash.questionMark->activeSelf());
  EXPECT_EQ(clash.enemyProfile->color(), ClashStrip::kHiddenTint);

  // Each starts at the opposite end of the range, so the first draw replaces both.
  int fewest = MatchMakingHandler::kOpponentWinsMax;
  int most = MatchMakingHandler::kOpponentWinsMin;
  for (int reveal = 0; reveal < 200; ++reveal) {
    picker.SelectPlayerAvatar();
    const ShuffleData& picked = StringsScript::selectedProfileData();
    ASSERT_EQ(clash.menu.store().GetString("EnemyName"), picked.playerName);
    ASSERT_EQ(opponent.playerName->text(), picked.playerName);
    ASSERT_EQ(opponent.playerAvatar->sprite(), picked.playerAvatar);
    // The last profile image is the picture; the one before it is the frame, which this test does
    // not check.
    ASSERT_EQ(opponent.playerProfileImages.back()->sprite(), picked.playerProfileImage);
    ASSERT_EQ(opponent.noOfWins->text(), std::to_string(clash.matchMaking->RandomWins));
    fewest = std::min(fewest, clash.matchMaking->RandomWins);
    most = std::max(most, clash.matchMaking->RandomWins);
  }
  // Both ends have to turn up, so the range includes its limits. That relies on 200 draws being
  // plenty for its width: a much wider range would need more draws, or this could fail by chance.
  EXPECT_EQ(fewest, MatchMakingHandler::kOpponentWinsMin);
  EXPECT_EQ(most, MatchMakingHandler::kOpponentWinsMax);
  EXPECT_FALSE(clash.questionMark->activeSelf());
  EXPECT_EQ(clash.enemyProfile->color(), platform::Color::White());

  // Ends the first search, so what the next lines see comes from a new search opening over a card
  // that was already revealed.
  clash.Tap(*clash.cancel);
  clash.strip->LoadBattle(SceneNames::RoundModeDesert, 100, 200);
  EXPECT_EQ(player.noOfWins->text(), "0");
  EXPECT_TRUE(clash.questionMark->activeSelf());
  EXPECT_EQ(clash.enemyProfile->color(), ClashStrip::kHiddenTint);
}

INSTANTIATE_TEST_SUITE_P(HandlerBesideOrOnItsPanel, Reveal, ::testing::Bool());

}  // namespace
}  // namespace menutest
