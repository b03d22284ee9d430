// The duel's weapon panel on the headless engine: what a first launch and earlier matches leave
// on the cards, the fall-back to the first bow when the equipped weapon runs out, refills and
// aim-assistance charges through real rewarded shows of the ad stand-ins, and what a refused or
// missing ad leaves untouched.
#include "tests/clash_inventory/PanelWorld.h"

#include <set>

#include "clash/inventory/WeaponInventoryTab.h"
#include "platform/haptics/HapticPreset.h"
#include "services/AdsManager.h"

namespace inventorytest {
namespace {

using Type = DaderedOdidaWeaponType;

// The world starts with nothing stored, so the panel has to settle on the first bow by itself.
// That start-up choice is not reported as a switch: `switches` stays empty, which is why later
// tests can expect exactly one entry after one equip.
TEST(WeaponPanel, FirstLaunchEquipsTheFirstBowAndOffersThreeAimAssistances) {
  PanelWorld s;
  ASSERT_NE(s.panel->playerWeaponInfo, nullptr);
  EXPECT_EQ(s.panel->playerWeaponInfo, &s.Weapon(Type::Bow, 0));
  // The flag picks the side: true gives the weapon the player has equipped, false a bow for the
  // opponent.
  EXPECT_EQ(s.panel->GetWeaponInfo(true), &s.Weapon(Type::Bow, 0));
  EXPECT_TRUE(s.TabShown(Type::Bow));
  EXPECT_FALSE(s.TabShown(Type::Spear));
  EXPECT_FALSE(s.TabShown(Type::Axe));
  EXPECT_TRUE(Shown(s.panel->inventoryWeapons[0].weaponTabBtn->selectedOutline));
  EXPECT_FALSE(Shown(s.panel->inventoryWeapons[1].weaponTabBtn->selectedOutline));
  EXPECT_EQ(s.panel->inventoryWeapons[1].weaponTabBtn->nameHolders.front()->text(), "Spear");
  EXPECT_TRUE(Shown(s.Card(Type::Bow, 0).selectedIcon));
  EXPECT_FALSE(Shown(s.Card(Type::Bow, 1).selectedIcon));
  // Aim-assistance charges are written with a small "x", weapon stocks with a capital "X"; the
  // checks compare the exact text.
  EXPECT_EQ(TextOf(s.panel->aimAssistanceAmount), "x3");
  EXPECT_FALSE(Shown(s.panel->aimAssistanceLock));
  EXPECT_TRUE(s.switches.empty());
}

// What the cards show before any match: default weapons are endless (16), the first two of a
// tab start with one reward's worth, the others are locked and offer their reward.
TEST(WeaponPanel, FirstLaunchStocksFollowTheDefaultAndFirstCardRules) {
  struct Case {
    Type type;
    int itemID;
    bool locked;
    const char* shown;  // the stock, or the reward on the lock
  };
  // Bow_0, Bow_1 and Spear_0 show the endless 16, while Spear_1 and Axe_1 show the 3 of one
  // reward. From item 2 on the cards are locked and the number is what the ad would pay, for
  // example 5 for Bow_2 and 4 for Bow_3.
  const Case cases[] = {
      {Type::Bow, 0, false, "X16"}, {Type::Bow, 1, false, "X16"},   {Type::Bow, 2, true, "X5"},
      {Type::Bow, 3, true, "X4"},   {Type::Spear, 0, false, "X16"}, {Type::Spear, 1, false, "X3"},
      {Type::Spear, 2, true, "X3"}, {Type::Axe, 1, false, "X3"},    {Type::Axe, 2, true, "X3"},
  };
  PanelWorld s;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(NameOf(c.type)) + "_" + std::to_string(c.itemID));
    const WeaponInventoryBtn& card = s.Card(c.type, c.itemID);
    s.panel->SwitchInventoryTab(static_cast<int>(c.type));
    EXPECT_EQ(Shown(card.lockOverlay), c.locked);
    // A locked card is judged by the reward on its lock and an open one by its stock, so the table
    // needs a single text column for both.
    EXPECT_EQ(TextOf(c.locked ? card.rewardedCount : card.projectilesCount), c.shown);
    // The expected damage comes from the weapon's own data, so this pins the "+" format and the
    // link between card and weapon, not a particular number.
    EXPECT_EQ(TextOf(card.damageAmount), "+" + std::to_string(card.weaponInfo->damageInfo));
  }
}

// Stocks and the equipped weapon left by earlier matches; whatever does not name a weapon is the
// first bow.
TEST(WeaponPanel, StoredStocksAndEquippedWeaponAreReadBack) {
  struct Case {
    const char* equipped;
    Type expectedType;
    int expectedId;
  };
  // The last four entries each break the name in another way: a number beyond the axes, an unknown
  // type, no number, and a number with a letter behind it. "Bow_1x" would give Bow 1 if reading
  // stopped at the first non-digit; expecting Bow 0 demands that the whole ending be a number.
  const Case cases[] = {
      {"Spear_1", Type::Spear, 1}, {"Axe_2", Type::Axe, 2}, {"Axe_9", Type::Bow, 0},
      {"Sword_1", Type::Bow, 0},   {"Bow_", Type::Bow, 0},  {"Bow_1x", Type::Bow, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equipped);
    // Axe_2 is locked on a first launch, so it gets a stock of 1 here to be a weapon that can be
    // equipped. Spear_1 needs no entry, as it starts with 3. Bow_0 is stored as 3, below the 16
    // that a default weapon must still show.
    PanelWorld s({.ints = {{"Bow_0", 3}, {"Bow_3", 2}, {"Axe_2", 1}}, .strings = {{"weaponEquipped", c.equipped}}});
    EXPECT_EQ(s.panel->playerWeaponInfo, &s.Weapon(c.expectedType, c.expectedId));
    EXPECT_TRUE(s.TabShown(c.expectedType));
    EXPECT_TRUE(Shown(s.Card(c.expectedType, c.expectedId).selectedIcon));
    EXPECT_EQ(s.Weapon(Type::Bow, 0).projectilesCount(), 16);  // a default weapon never shows less
    // Bow_3 would be locked and offer 4 without a stored stock; the stored 2 opens the card and is
    // the number shown.
    EXPECT_EQ(TextOf(s.Card(Type::Bow, 3).projectilesCount), "X2");
    EXPECT_FALSE(Shown(s.Card(Type::Bow, 3).lockOverlay));
  }
}

TEST(WeaponPanel, ThrowingTheLastSpearFallsBackToTheFirstBow) {
  // With a stock of exactly one, a single throw empties the weapon while it is equipped.
  PanelWorld s({.ints = {{"Spear_1", 1}}, .strings = {{"weaponEquipped", "Spear_1"}}});
  ArcheryWeaponInfo& spear = s.Weapon(Type::Spear, 1);
  ASSERT_EQ(s.panel->playerWeaponInfo, &spear);
  ASSERT_TRUE(s.TabShown(Type::Spear));

  // The argument false takes one projectile from the stock. The fall-back, the saved name, the tab
  // and the lock are all checked straight after this one call, without a tap or a frame run by the
  // test.
  s.panel->GetWeaponInfo(true)->ProjectilesCount(false);

  ArcheryWeaponInfo& firstBow = s.Weapon(Type::Bow, 0);
  // The fallback -99 cannot be mistaken for a spent stock, so a missing key fails here instead of
  // passing as 0.
  EXPECT_EQ(s.store->GetInt("Spear_1", -99), 0);
  EXPECT_EQ(s.store->GetString("weaponEquipped"), "Bow_0");
  EXPECT_EQ(s.panel->playerWeaponInfo, &firstBow);
  // This has to be an ASSERT: front() on an empty vector is undefined, so the test must stop
  // before it.
  ASSERT_EQ(s.switches.size(), 1u);
  EXPECT_EQ(s.switches.front(), &firstBow);
  EXPECT_TRUE(s.TabShown(Type::Bow));
  EXPECT_FALSE(s.TabShown(Type::Spear));
  const WeaponInventoryBtn& card = s.Card(Type::Spear, 1);
  EXPECT_TRUE(Shown(card.lockOverlay));
  // The spent card shows the reward on offer rather than "X0".
  EXPECT_EQ(TextOf(card.rewardedCount), "X" + std::to_string(spear.rewardedProjectiles));
  EXPECT_FALSE(Shown(card.selectedIcon));
  EXPECT_TRUE(Shown(s.Card(Type::Bow, 0).selectedIcon));
}

TEST(WeaponPanel, ThrowingFromAStockThatLastsKeepsTheWeapon) {
  // No stock is stored for Axe_1, so it starts with the 3 of one reward, and one throw leaves 2.
  PanelWorld s({.strings = {{"weaponEquipped", "Axe_1"}}});
  ArcheryWeaponInfo& axe = s.Weapon(Type::Axe, 1);
  ASSERT_EQ(axe.projectilesCount(), 3);
  axe.ProjectilesCount(false);
  EXPECT_EQ(axe.projectilesCount(), 2);
  EXPECT_EQ(TextOf(s.Card(Type::Axe, 1).projectilesCount), "X2");
  EXPECT_EQ(s.panel->playerWeaponInfo, &axe);
  EXPECT_TRUE(s.switches.empty());

  // A default weapon's throws never lock it.
  ArcheryWeaponInfo& bow = s.Weapon(Type::Bow, 1);
  // Twenty throws are more than the 16 shown, so a count that really went down would run out and
  // lock the card within this loop.
  for (int i = 0; i < 20; ++i) bow.ProjectilesCount(false);
  EXPECT_EQ(bow.projectilesCount(), 16);
  EXPECT_FALSE(Shown(s.Card(Type::Bow, 1).lockOverlay));
}

TEST(WeaponPanel, TappingAnUnlockedCardEquipsItWithTheSelectionHaptic) {
  PanelWorld s;
  s.Click(s.panel->inventoryWeapons[1].weaponTabBtn->onClickBtn);
  EXPECT_TRUE(s.TabShown(Type::Spear));
  EXPECT_FALSE(s.TabShown(Type::Bow));
  EXPECT_EQ(s.panel->playerWeaponInfo, &s.Weapon(Type::Bow, 0));  // a tab alone equips nothing

  s.Click(s.Card(Type::Spear, 1).onClickBtn);
  ArcheryWeaponInfo& spear = s.Weapon(Type::Spear, 1);
  EXPECT_EQ(s.panel->playerWeaponInfo, &spear);
  EXPECT_EQ(s.store->GetString("weaponEquipped"), "Spear_1");
  ASSERT_EQ(s.switches.size(), 1u);
  EXPECT_EQ(s.switches.back(), &spear);
  EXPECT_TRUE(Shown(s.Card(Type::Spear, 1).selectedIcon));
  EXPECT_FALSE(Shown(s.Card(Type::Bow, 0).selectedIcon));
  EXPECT_EQ(s.AnalyticsLines({"WeaponPanel", "Spear", "Selected"}).empty(), false);
  // Two presets are expected because both taps count: one for the tab and one for the card.
  EXPECT_EQ(s.haptics->presets(), (std::vector<platform::HapticPreset>{platform::HapticPreset::Selection,
                                                                       platform::HapticPreset::Selection}));
}

// The ad refills a spent or never-unlocked weapon to exactly its reward and equips it.
TEST(WeaponPanel, TheAdForALockedWeaponSetsExactlyItsRewardAndEquipsIt) {
  struct Case {
    Type type;
    int itemID;
    std::map<std::string, int> stored;
  };
  // The three ways to be locked: never stored, spent to 0, and a negative stock. The last one
  // tells setting from adding: Axe_2's reward is 3, so adding it to -4 would give -1 and leave the
  // card locked, while setting it gives 3.
  const Case cases[] = {
      {Type::Bow, 2, {}},
      {Type::Spear, 1, {{"Spear_1", 0}}},
      {Type::Axe, 2, {{"Axe_2", -4}}},
  };
  for (const Case& c : cases) {
    PanelWorld s({.ints = c.stored});
    ArcheryWeaponInfo& weapon = s.Weapon(c.type, c.itemID);
    SCOPED_TRACE(weapon.PrefsKey());
    s.panel->SwitchInventoryTab(static_cast<int>(c.type));
    s.Frame();
    const WeaponInventoryBtn& card = s.Card(c.type, c.itemID);
    ASSERT_TRUE(Shown(card.lockOverlay));

    s.Click(card.onClickBtn);
    // The tap on a locked card only asks for the ad; the switch may come only once the show has
    // paid.
    EXPECT_TRUE(s.switches.empty()) << "equipped before the ad paid";
    s.WatchAd();

    EXPECT_EQ(s.store->GetInt(weapon.PrefsKey(), -99), weapon.rewardedProjectiles);
    // The same key names the weapon's stock entry and is the value saved as the equipped weapon.
    EXPECT_EQ(s.store->GetString("weaponEquipped"), weapon.PrefsKey());
    EXPECT_EQ(s.panel->playerWeaponInfo, &weapon);
    ASSERT_EQ(s.switches.size(), 1u);
    EXPECT_EQ(s.switches.front(), &weapon);
    EXPECT_FALSE(Shown(card.lockOverlay));
    EXPECT_TRUE(Shown(card.selectedIcon));
    EXPECT_FALSE(Shown(s.Card(Type::Bow, 0).selectedIcon));
    EXPECT_EQ(TextOf(card.projectilesCount), "X" + std::to_string(weapon.rewardedProjectiles));
    EXPECT_EQ(s.AnalyticsLines({"WeaponPanel", std::string(NameOf(c.type)), "Rewarded"}).size(), 1u);
    // Only the last preset is compared, since the tap before the ad may have added its own.
    EXPECT_EQ(s.haptics->presets().back(), platform::HapticPreset::Success);
  }
}

TEST(WeaponPanel, WithChargesTheAimAssistanceStartsAtOnceWithoutAnAd) {
  PanelWorld s;
  // A first launch has 3 charges; the tap spends one, leaving 2, and starts one assisted aim with
  // no ad in between.
  s.Click(s.panel->aimAssistanceBtn);
  EXPECT_EQ(s.assistedAims, 1);
  EXPECT_EQ(s.store->GetInt("AimAssistance", -99), 2);
  EXPECT_EQ(TextOf(s.panel->aimAssistanceAmount), "x2");
  EXPECT_FALSE(Shown(s.panel->aimAssistanceLock));
  EXPECT_FALSE(KestrowMediation::AdsManager::IsAdShowing());
}

TEST(WeaponPanel, WithNoChargeTheAdGrantsTwoAndSpendsOneAtOnce) {
  PanelWorld s({.ints = {{"AimAssistance", 0}}});
  // With no charge left the label shows the 2 that the ad would grant, not "x0". The same "x2"
  // also appears when two charges are really there, so the lock is what tells the two states
  // apart.
  EXPECT_EQ(TextOf(s.panel->aimAssistanceAmount), "x2");
  EXPECT_TRUE(Shown(s.panel->aimAssistanceLock));

  s.Click(s.panel->aimAssistanceBtn);
  EXPECT_EQ(s.assistedAims, 0);
  s.WatchAd();

  EXPECT_EQ(s.assistedAims, 1);
  // The ad adds 2 to the stored 0 and the assisted aim starts at once, spending one: 0 + 2 - 1 =
  // 1.
  EXPECT_EQ(s.store->GetInt("AimAssistance", -99), 1);
  EXPECT_EQ(TextOf(s.panel->aimAssistanceAmount), "x1");
  EXPECT_FALSE(Shown(s.panel->aimAssistanceLock));
}

// A refused show (closed early) or no ad at all pays nothing: stocks, the equipped weapon and the
// charges stay as they were.
TEST(WeaponPanel, ARefusedOrMissingAdChangesNothing) {
  for (const Viewer viewer : {Viewer::ClosesEarly, Viewer::NoAdAvailable}) {
    SCOPED_TRACE(viewer == Viewer::ClosesEarly ? "closes early" : "no ad");
    PanelWorld s({.ints = {{"AimAssistance", 0}}, .viewer = viewer});
    // Both ways to an ad are tried one after the other in the same world, the locked weapon first
    // and then the aim assistance, so the checks below cover both.
    s.Click(s.Card(Type::Bow, 2).onClickBtn);
    s.WatchAd();
    s.Click(s.panel->aimAssistanceBtn);
    s.WatchAd();

    // Even a stored 0 would fail here: the unpaid weapon must not be written to the store at all.
    EXPECT_FALSE(s.store->HasKey("Bow_2"));
    EXPECT_EQ(s.Weapon(Type::Bow, 2).projectilesCount(), 0);
    EXPECT_TRUE(Shown(s.Card(Type::Bow, 2).lockOverlay));
    EXPECT_EQ(s.panel->playerWeaponInfo, &s.Weapon(Type::Bow, 0));
    EXPECT_TRUE(s.switches.empty());
    EXPECT_EQ(s.assistedAims, 0);
    EXPECT_EQ(s.store->GetInt("AimAssistance", -99), 0);
    EXPECT_EQ(TextOf(s.panel->aimAssistanceAmount), "x2");
  }
}

TEST(WeaponPanel, TheOpponentTakesOneOfTheFirstTwoBows) {
  PanelWorld s;
  std::set<const ArcheryWeaponInfo*> picked;
  // Comparing whole sets checks both directions: no other weapon is ever picked, and both bows
  // turn up. If the two are equally likely, 64 picks miss one of them with a chance of 2 in 2^64,
  // so the test does not fail by luck.
  for (int i = 0; i < 64; ++i) picked.insert(s.panel->GetWeaponInfo(false));
  EXPECT_EQ(picked, (std::set<const ArcheryWeaponInfo*>{&s.Weapon(Type::Bow, 0), &s.Weapon(Type::Bow, 1)}));
}

TEST(WeaponPanel, SetActiveShowsAndHidesThePanelAndTheAimButtonTogether) {
  PanelWorld s;
  s.panel->SetActive(false);
  EXPECT_FALSE(Shown(s.panel->inventoryPanel));
  // activeInHierarchy also counts the parents, so the check holds whether the button itself or an
  // object above it is switched off.
  EXPECT_FALSE(s.panel->aimAssistanceBtn->gameObject().activeInHierarchy());
  s.panel->SetActive(true);
  EXPECT_TRUE(Shown(s.panel->inventoryPanel));
  EXPECT_TRUE(s.panel->aimAssistanceBtn->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace inventorytest
