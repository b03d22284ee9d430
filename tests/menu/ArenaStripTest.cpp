// The arena strip on the launched menu: cards from the arena table and the recorded wins, the
// arrows with their smooth scroll and the lock display, find-a-match with its fee check, and the
// find-a-match pulse itself.
#include <algorithm>
#include <string>

#include "core/StringsScript.h"
#include "engine/tween/InstallTweens.h"
#include "menu/ClashStrip.h"
#include "platform/tween/Tweens.h"

namespace menutest {
namespace {

// Longer than a smooth scroll.
void ScrollSettles(ClashStrip& clash) { clash.menu.Frames(8); }

// Back at the start of the strip, on the open first arena: only the left arrow is off.
void ExpectOnTheFirstCard(ClashStrip& clash) {
  EXPECT_EQ(clash.strip->activeModeBtnIndex, 0);
  EXPECT_FALSE(clash.left->interactable());
  EXPECT_TRUE(clash.right->interactable());
  EXPECT_TRUE(clash.find->interactable());
  EXPECT_TRUE(clash.pulse->IsPlaying());
  // Callers let the scroll settle first; checked straight after a tap, the position would still be
  // on its way to 0.
  EXPECT_NEAR(clash.scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

// One row of stored results and the arenas they should open. Wins in the desert open the snow
// arena, and wins in the snow open the island.
struct UnlockCase {
  int desertWins;
  int desertLosses;
  int snowWins;
  bool snowOpen;
  bool islandOpen;
};

// MenuTest supplies Launch, and the second base supplies GetParam, so each row runs against a menu
// launched with its own stored values.
class ArenaUnlock : public MenuTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ArenaUnlock, ACardOpensAtTwentyWinsInTheArenaBeforeIt) {
  const UnlockCase c = GetParam();
  ClashStrip clash(Launch({.storedInts = {{"totalPlayerWins_DesertPrefs", c.desertWins},
                                          {"totalPlayerLosses_DesertPrefs", c.desertLosses},
                                          {"totalPlayerWins_SnowPrefs", c.snowWins}}}));
  const bool open[] = {true, c.snowOpen, c.islandOpen};
  // Nothing is stored for the island, nor for snow losses, so those cards must show 0.
  const int wins[] = {c.desertWins, c.snowWins, 0};
  const int losses[] = {c.desertLosses, 0, 0};
  for (std::size_t i = 0; i < clash.cards.size(); ++i) {
    SCOPED_TRACE(i);
    const RoundModeButton& card = *clash.cards[i];
    // The row is looked up by the card's own type, so the texts are compared with the table and
    // not with numbers copied into the test.
    const ModeData& row = *clash.menu.shell->data->roundModeDataScriptable.Find(card.ModeType);
    EXPECT_EQ(card.isLocked, !open[i]);
    EXPECT_EQ(card.lockedOverlay->activeSelf(), !open[i]);
    EXPECT_EQ(card.button->interactable(), open[i]);
    EXPECT_EQ(card.modeTitle->text(), row.title);
    EXPECT_EQ(card.prizeAmount->text(), std::to_string(row.totalPrize));
    EXPECT_EQ(card.entryFeeAmount->text(), std::to_string(row.entryFee));
    EXPECT_EQ(card.winAmount->text(), std::to_string(wins[i]));
    EXPECT_EQ(card.loseAmount->text(), std::to_string(losses[i]));
    EXPECT_EQ(card.betAmount, row.entryFee);
    EXPECT_EQ(card.priceAmount, row.totalPrize);
  }
}

// The rows sit on both sides of the limit: 19 wins keep the snow arena shut even with 40 losses,
// so matches played don't count, while 20 wins open it. The last row needs 20 wins in each of the
// first two arenas.
INSTANTIATE_TEST_SUITE_P(RecordedWins, ArenaUnlock,
                         ::testing::Values(UnlockCase{19, 40, 0, false, false}, UnlockCase{20, 0, 0, true, false},
                                           UnlockCase{20, 3, 20, true, true}));

TEST_F(MenuTest, ScrollingToALockedArenaDisablesFindAMatchAndPausesItsPulse) {
  ClashStrip clash(Launch());  // only the first arena is open
  ASSERT_TRUE(clash.pulse->IsPlaying());
  clash.Tap(*clash.right);
  EXPECT_EQ(clash.strip->activeModeBtnIndex, 1);
  EXPECT_FALSE(clash.find->interactable());
  EXPECT_FALSE(clash.pulse->IsPlaying());
  EXPECT_TRUE(clash.left->interactable());
  EXPECT_TRUE(clash.right->interactable());
  // Read right after the tap, before the scroll has settled: a value strictly between 0 and one
  // step shows that the strip glides instead of jumping.
  const float gliding = clash.scroll->horizontalNormalizedPosition();
  EXPECT_GT(gliding, 0.0f);
  EXPECT_LT(gliding, clash.strip->scrollStep);
  // The pulse is paused, so the button must keep this scale through all the frames the scroll
  // takes.
  const platform::Vec3 held = clash.find->transform().localScale();
  ScrollSettles(clash);
  EXPECT_NEAR(clash.scroll->horizontalNormalizedPosition(), clash.strip->scrollStep, 1e-4f);
  EXPECT_EQ(clash.find->transform().localScale(), held);

  // The button is disabled on a locked arena, so this tap must not open the matchmaking panel.
  clash.Tap(*clash.find);
  EXPECT_FALSE(clash.panel->activeSelf());
  clash.Tap(*clash.right);
  ScrollSettles(clash);
  EXPECT_EQ(clash.strip->activeModeBtnIndex, 2);
  EXPECT_FALSE(clash.right->interactable());
  EXPECT_FALSE(clash.find->interactable());
  EXPECT_NEAR(clash.scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);

  clash.Tap(*clash.left);
  // The second tap comes without waiting for the first scroll to settle. The strip must still step
  // from card 2 to card 0 and finish at the start.
  clash.Tap(*clash.left);
  ScrollSettles(clash);
  ExpectOnTheFirstCard(clash);
}

TEST_F(MenuTest, TheLeftArrowAtTheFirstCardOnlyDisablesItselfAndScrollsHome) {
  // 1000 coins would cover the first arena's fee of 100, so a search started by mistake would open
  // the panel and be caught below.
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", 1000}}}));
  clash.scroll->SetHorizontalNormalizedPosition(0.3f);  // left off by a drag
  clash.menu.Frames(1);
  // Drops whatever was recorded up to now, so that the empty check below speaks for this one tap.
  clash.menu.shell->haptics->Clear();
  clash.Tap(*clash.left);
  ScrollSettles(clash);
  ExpectOnTheFirstCard(clash);
  EXPECT_FALSE(clash.panel->activeSelf());
  EXPECT_TRUE(clash.Haptics().empty());
  EXPECT_EQ(clash.Coins(), 1000);
}

struct FeeCase {
  int coins;
  bool searches;
};

class FindAMatch : public MenuTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(FindAMatch, CoinsCoveringTheFeeOpenMatchmakingAndFewerOpenNotEnoughGold) {
  const FeeCase c = GetParam();
  ClashStrip clash(Launch({.storedInts = {{"GameGold_Pref", c.coins}}}));
  // Both flags start as true so that a change can be seen: a search clears them, and a refusal for
  // lack of gold leaves them alone. They are reached through static calls and don't belong to this
  // menu, so the test sets them itself.
  StringsScript::onButtonClickNext() = true;
  StringsScript::onButtonClickHomeRoundMode() = true;
  clash.Tap(*clash.find);
  EXPECT_EQ(clash.menu.Shown("NotEnoughGoldPopup"), !c.searches);
  EXPECT_EQ(clash.panel->activeSelf(), c.searches);
  EXPECT_EQ(clash.matchMaking->matchMade, c.searches);
  EXPECT_EQ(StringsScript::onButtonClickNext(), !c.searches);
  EXPECT_EQ(StringsScript::onButtonClickHomeRoundMode(), !c.searches);
  EXPECT_EQ(clash.Coins(), c.coins);  // matchmaking takes the fee, once the match is made
  // The refused case ends here, since the checks that follow describe a search that was started.
  if (!c.searches) return;
  EXPECT_EQ(clash.matchMaking->sceneToLoad, SceneNames::RoundModeDesert);
  EXPECT_EQ(clash.matchMaking->betAmount, 100);
  EXPECT_EQ(clash.matchMaking->priceAmount, 200);
  EXPECT_EQ(clash.menu.Find<MenuAnimHandler>().activeScreentype, BottomButtonActionType::MatchMakingScreen);
  EXPECT_NE(std::find(clash.Haptics().begin(), clash.Haptics().end(), platform::HapticPreset::Selection),
            clash.Haptics().end());
}

// The desert fee is 100: exactly 100 coins are enough, and 99 are one short.
INSTANTIATE_TEST_SUITE_P(Desert, FindAMatch, ::testing::Values(FeeCase{100, true}, FeeCase{99, false}));

TEST_F(MenuTest, TappingAnyCardSearchesInTheCentredArena) {
  // 20 wins in each of the first two arenas open all three cards, so no tap below is stopped by a
  // lock. The coins cover the snow fee of 250.
  ClashStrip clash(
      Launch({.storedInts = {
                  {"GameGold_Pref", 5000}, {"totalPlayerWins_DesertPrefs", 20}, {"totalPlayerWins_SnowPrefs", 20}}}));
  clash.Tap(*clash.right);
  ScrollSettles(clash);
  for (RoundModeButton* card : clash.cards) {
    SCOPED_TRACE(NameOf(card->ModeType));
    clash.Tap(*card);
    ASSERT_TRUE(clash.panel->activeSelf());
    // The arena comes from the strip's position, not from the tapped card: the desert and island
    // cards must also lead to the snow scene.
    EXPECT_EQ(clash.matchMaking->sceneToLoad, SceneNames::RoundModeSnow);
    EXPECT_EQ(clash.matchMaking->betAmount, 250);
    EXPECT_EQ(clash.matchMaking->priceAmount, 500);
    // Closes the panel again, so the assert in the next round proves that the next card opened it.
    clash.Tap(*clash.cancel);
  }
}

TEST(PulseAnimation, SwellsHoldsWhenPausedRestartsFromRestAndStopsWithItsObject) {
  constexpr float kFrame = 0.05f;
  platform::World world;
  platform::Tweens& tweens = engine::InstallTweens(world);
  platform::GameObject& button = world.CreateGameObject("Button");
  button.transform().SetLocalScale({2, 2, 2});
  auto& pulse = button.AddComponent<PulseAnimation>();
  // At rest the scale is 2, so a peak factor of 1.5 gives 3. A period of 1 s at 0.05 s per frame
  // makes a breath of 20 frames, with the peak at the tenth.
  pulse.peakScale = 1.5f;
  pulse.periodSeconds = 1;
  const auto scale = [&] { return button.transform().localScale().x; };
  world.RunFrame(kFrame);  // starts: the settings above hold from the first breath

  float largest = 0;
  for (int i = 0; i < 20; ++i) {
    world.RunFrame(kFrame);
    largest = std::max(largest, scale());
  }
  EXPECT_NEAR(largest, 3.0f, 1e-3f);  // the peak at half a breath
  EXPECT_NEAR(scale(), 2.0f, 1e-3f);  // one breath back at rest
  // Five more frames are a quarter of the second breath, on the way up.
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  EXPECT_GT(scale(), 2.1f);  // the loop goes on

  pulse.Pause();
  const float held = scale();
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(pulse.IsPlaying());
  EXPECT_FLOAT_EQ(scale(), held);

  pulse.Restart();
  EXPECT_TRUE(pulse.IsPlaying());
  // Checked before another frame runs: Restart itself puts the scale back to rest, wherever the
  // pause had left it.
  EXPECT_FLOAT_EQ(scale(), 2.0f);
  world.RunFrame(kFrame);
  EXPECT_GT(scale(), 2.0f);

  button.SetActive(false);
  // Switching the object off also restores the rest scale at once and leaves no tween running, so
  // nothing goes on changing a hidden button.
  EXPECT_FLOAT_EQ(scale(), 2.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
  button.SetActive(true);
  // Two frames are run before the growth is checked, where Restart above needed one.
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_TRUE(pulse.IsPlaying());
  EXPECT_GT(scale(), 2.0f);
}

}  // namespace
}  // namespace menutest
