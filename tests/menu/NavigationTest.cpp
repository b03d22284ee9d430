// The home screen's navigation on the launched game: mode locks by the classic level, the
// padlock pulse, the re-entry after "Next", the counters following every currency change, and
// the tab that is already shown.
#include "menu/MenuWorld.h"

#include "menu/FrontMenuPanel.h"
#include "menu/TabButton.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

// Reads the first text on the object or below it. The object must be active, since Object throws
// otherwise, and must have a Text on itself or a child, as the result is dereferenced at once.
std::string TextOf(MenuWorld& menu, std::string_view object) {
  return menu.Object(object).GetComponentInChildren<platform::Text>()->text();
}

// Level 4 is one short of the 5 named on the button, so this is the last level at which the mode
// is still locked.
TEST_F(MenuTest, ClashStaysLockedBelowItsLevelAndPulsesItsPadlock) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 4}}});
  auto& manager = menu.Find<MenuManager>();
  LevelButtonsData& clash = manager.mainScreenButtons[MenuManager::kClashEntry];
  EXPECT_TRUE(clash.isLocked);
  EXPECT_EQ(clash.unlockingLevelText->text(), "UNLOCKS AT LVL 5");
  // The lock reaches into the inventory: at level 4 the skins are closed while the bows are open,
  // and the inventory button linked to the mode is locked with it.
  EXPECT_TRUE(manager.IsLocked(ButtonType::Skins));
  EXPECT_FALSE(manager.IsLocked(ButtonType::Bow));
  EXPECT_TRUE(clash.linkedInventoryBtn->isLocked);

  platform::GameObject& padlock = *clash.lockedObjects[0];
  menu.Tap("ClashModeButton");
  menu.Frames(2);
  // Tap itself runs three frames and two more follow, so the scale is read five frames into the
  // pulse, while it is still above 1.
  EXPECT_GT(padlock.transform().localScale().x, 1.0f);
  menu.Tap("ClashModeButton");  // finishes the running pulse at once and starts another
  EXPECT_TRUE(manager.lockTween.IsActive());
  menu.Settle();
  EXPECT_FALSE(manager.lockTween.IsActive());
  // The scale must return to exactly 1: a second pulse that started from the enlarged size of the
  // first would otherwise leave the padlock too big.
  EXPECT_EQ(padlock.transform().localScale(), platform::Vec3(1, 1, 1));
  EXPECT_FALSE(menu.Shown("LevelScreen"));
  // A tap on a locked mode must not count as playing it. The same flag takes the new badge away in
  // the next test, so setting it here would cost the player the badge once the mode unlocks.
  EXPECT_EQ(menu.store().GetInt("DADEREDODIDA_Played", 0), 0);
}

// Level 5 itself already unlocks the mode, so the limit is inclusive: 4 is locked, 5 is open.
TEST_F(MenuTest, ClashUnlocksOnItsLevelWithItsNewBadgeUntilOpened) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 5}}});
  auto& manager = menu.Find<MenuManager>();
  LevelButtonsData& clash = manager.mainScreenButtons[MenuManager::kClashEntry];
  EXPECT_FALSE(clash.isLocked);
  EXPECT_FALSE(clash.lockedObjects[0]->activeSelf());
  EXPECT_TRUE(clash.unlockedObjects[0]->activeSelf());
  EXPECT_FALSE(clash.linkedInventoryBtn->isLocked);
  // The classic badge waits while the newly unlocked mode is the news of this entry.
  EXPECT_FALSE(manager.mainScreenButtons[MenuManager::kClassicEntry].unlockedObjects[0]->activeSelf());

  menu.Tap("ClashModeButton");
  // Opening the mode writes the flag and hides the badge in the same tap. The default of 0 makes a
  // key that was never written read as not played.
  EXPECT_EQ(menu.store().GetInt("DADEREDODIDA_Played", 0), 1);
  EXPECT_FALSE(clash.unlockedObjects[0]->activeSelf());
  EXPECT_TRUE(menu.Shown("LevelScreen"));
}

TEST_F(MenuTest, NextReopensTheClassicMapWithoutMarkingItPlayed) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 2}}});
  // The flag is set by hand in place of a tap on "Next", and before the load, because the menu
  // acts on it while it opens. Launch has already reached the menu once, so this load is the
  // re-entry.
  StringsScript::onButtonClickNext() = true;
  menu.world().LoadScene(static_cast<int>(SceneNames::MainMenu));
  menu.Settle();
  EXPECT_TRUE(menu.shell->log.Has("OnButtonClickedNext"));
  EXPECT_TRUE(menu.Shown("LevelScreen"));
  EXPECT_TRUE(menu.Shown("ClassicContent"));
  EXPECT_EQ(menu.store().GetInt("VADAZIZEVUVOD_Played", 0), 0);
  auto& manager = menu.Find<MenuManager>();
  // The badge stays because the map was opened by the flag and not by a tap on the mode, which
  // would have marked it played.
  EXPECT_TRUE(manager.mainScreenButtons[MenuManager::kClassicEntry].unlockedObjects[0]->activeSelf());
  EXPECT_TRUE(StringsScript::onButtonClickNext());  // cleared only when a match starts
  auto& anim = menu.Find<MenuAnimHandler>();
  // The flags must match the classic map's layout, with the side buttons out and the top bar down,
  // or the next single move would be skipped or played wrongly.
  EXPECT_FALSE(anim.isSideButtonIn);
  EXPECT_TRUE(anim.isTopBarDown);
}

// At level 5, which unlocks clash, the re-entry drops the flag and stays at home, where the new
// mode can be seen. At level 2 above, the flag survives and the map opens.
TEST_F(MenuTest, NextOnTheClashUnlockingLevelLandsOnTheHomeScreen) {
  MenuWorld& menu = Launch({.storedInts = {{"DummyLevel", 5}}});
  StringsScript::onButtonClickNext() = true;
  menu.world().LoadScene(static_cast<int>(SceneNames::MainMenu));
  menu.Settle();
  EXPECT_FALSE(StringsScript::onButtonClickNext());
  EXPECT_FALSE(menu.Shown("LevelScreen"));
  EXPECT_FALSE(menu.shell->log.Has("OnButtonClickedNext"));
}

TEST_F(MenuTest, CountersFollowEveryCurrencyChange) {
  MenuWorld& menu = Launch({.storedInts = {{"GameGold_Pref", 50}, {"GameGems_Pref", 3}}});
  EXPECT_EQ(TextOf(menu, "CoinCounter"), "50");
  menu.shell->data->playerDataScriptable.AddCoins(200);
  menu.shell->data->playerDataScriptable.AddDiamonds(10);
  // No frame runs between the change and the check, so the counters must be updated within the
  // call itself: 50 + 200 = 250 coins and 3 + 10 = 13 gems.
  EXPECT_EQ(menu.Find<FrontMenuPanel>().topBar.totalCoins->text(), "250");
  EXPECT_EQ(menu.Find<FrontMenuPanel>().topBar.totalDiamond->text(), "13");
}

TEST_F(MenuTest, TappingTheShownTabDoesNothingWhileAForcedSwitchRuns) {
  MenuWorld& menu = Launch();
  auto& front = menu.Find<FrontMenuPanel>();
  auto& home = *front.bottomBar.bottomBarButtons[2];
  ASSERT_EQ(home.type, BottomButtonActionType::Home);
  menu.Settle();
  // Stopping the clip first means that if it plays after the tap, the tap started it.
  home._animation->Stop();
  menu.Tap("HomeTab");
  EXPECT_FALSE(home._animation->IsPlaying(StringsScript::BottomBarActive));
  // The second argument forces the switch, so the tab's clip plays again although its screen is
  // already shown.
  front.bottomBar.ActivateScreen(BottomButtonActionType::Home, true);
  EXPECT_TRUE(home._animation->IsPlaying(StringsScript::BottomBarActive));
}

TEST_F(MenuTest, ShopIsReachedFromTheCountersAndTheMoneyPopups) {
  MenuWorld& menu = Launch();
  menu.Tap("Add");
  menu.Settle();
  EXPECT_TRUE(menu.Shown("ShopScreen"));
  EXPECT_FALSE(menu.Shown("HomeScreen"));
  // The two music sources trade places by volume: in the shop its own is at 0.5 and the other
  // drops to 0.05.
  EXPECT_FLOAT_EQ(menu.Find<FrontMenuPanel>().bottomBar.musicAudioSourceShop->volume(), 0.5f);
  EXPECT_FLOAT_EQ(menu.Find<FrontMenuPanel>().bottomBar.musicAudioSourceOther->volume(), 0.05f);

  // Going home first makes sure that the shop seen at the end was opened by the popup's button and
  // is not left over from the first visit.
  menu.Tap("HomeTab");
  auto& popups = menu.Find<PopupManager>();
  popups.OpenPopup(PopupType::NotEnoughGold);
  popups.OpenPopup(PopupType::NotEnoughGems);  // replaces the first
  EXPECT_FALSE(menu.Shown("NotEnoughGoldPopup"));
  menu.Tap("ShopButton");
  // One tap has to close the popup, remove its backdrop and switch the screen.
  EXPECT_FALSE(menu.Shown("NotEnoughGemsPopup"));
  EXPECT_FALSE(menu.Shown("PopupBackdrop"));
  EXPECT_TRUE(menu.Shown("ShopScreen"));
}

}  // namespace
}  // namespace menutest
