// The shared data assets over the key-value store: currencies, names, equipped items, stars, the
// arena table, and the lookups that keep their last answer.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "content/GameData.h"
#include "core/InventoryDataScriptable.h"
#include "core/LevelStarsDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StoredNumbers.h"
#include "core/ToastScriptable.h"
#include "tests/core/StoreWorld.h"

namespace coretest {
namespace {

// Runs the data assets against the key-value store of a fresh StoreWorld and checks both sides of
// each call: the answer the asset gives and the value found under its key. Assets that need only
// the store are built on it directly, while those that need the shipped pools or the arena table
// come from ProvideGameData. Values a test wants found are stored before the asset reads them. The
// lookups that fall back on an earlier answer depend on the order of the calls, so the checks in
// those tests cannot be rearranged.
TEST(PlayerData, EveryCurrencyChangeAndAttemptedSubtractionRaisesTheEvent) {
  StoreWorld w;
  PlayerDataScriptable player(w.store);
  int raised = 0;
  // One event serves both currencies: the diamond calls below raise it as well.
  player.OnCoinsAddition.Subscribe([&] { ++raised; });

  player.AddCoins(120);
  player.AddDiamonds(7);
  player.SubCoins(500);
  EXPECT_EQ(player.GetCoins(), 120) << "more than the balance leaves it unchanged";
  player.SubCoins(20);
  player.SubDiamonds(8);
  // Two additions and three subtractions. SubCoins(500) and SubDiamonds(8) exceed their balances
  // and change nothing, but still count.
  EXPECT_EQ(raised, 5);
  // 120 added less 20 taken; the refused 500 leaves no trace.
  EXPECT_EQ(w.store.GetInt("GameGold_Pref"), 100);
  EXPECT_EQ(w.store.GetInt("GameGems_Pref"), 7);
  // A price equal to the balance can be paid, while 8 gems against a balance of 7 cannot.
  EXPECT_TRUE(player.CanBuyItemOnGold(100));
  EXPECT_FALSE(player.CanBuyItemOnGems(8));
}

// Currencies read from a save edited outside the game: never negative, and adding a reward to
// the largest cannot overflow.
TEST(PlayerData, StoredCurrenciesAreReadWithinTheirRange) {
  // Each pair is the stored number and the one that must be read back: below zero gives 0, above
  // the range gives its maximum, and 2970 lies inside and is unchanged.
  const std::pair<int, int> cases[] = {{-40, 0}, {INT_MIN, 0}, {INT_MAX, kStoredCurrencyRange.maximum}, {2970, 2970}};
  for (const auto& [stored, read] : cases) {
    StoreWorld w;
    PlayerDataScriptable player(w.store);
    // Stored after the player is built, so the totals have to come from the store at the time of
    // the call and not from a copy made in the constructor.
    w.store.SetInt("GameGold_Pref", stored);
    w.store.SetInt("GameGems_Pref", stored);
    EXPECT_EQ(player.totalCoins(), read) << stored;
    EXPECT_EQ(player.totalDiamonds(), read) << stored;
    player.AddCoins(150);
    // The reward is added to the corrected number, not the stored one: -40 becomes 0 and then 150,
    // not 110.
    EXPECT_EQ(w.store.GetInt("GameGold_Pref"), read + 150) << stored;
  }
}

TEST(PlayerData, NamesFallBackToTheirDefaults) {
  StoreWorld w;
  PlayerDataScriptable player(w.store);
  EXPECT_EQ(player.GetPlayerName(), "PLAYER 1");
  EXPECT_EQ(player.GetEnemyName(), "COLLINS");
  player.SetPlayerName("ROBIN");
  player.SetEnemyName("MAYA");
  EXPECT_EQ(w.store.GetString("PlayerName"), "ROBIN");
  EXPECT_EQ(player.GetEnemyName(), "MAYA");
  // The public field has to follow the setter, as it can be read without the getter.
  EXPECT_EQ(player.enemyName, "MAYA");
}

TEST(PlayerData, PicturesAndAvatarsFromTheShippedPools) {
  StoreWorld w;
  // A reference, not a copy: the test shrinks the pool further down, and the player has to see
  // that.
  content::GameData& data = content::ProvideGameData(w.world);
  PlayerDataScriptable& player = data.playerDataScriptable;
  const auto& pictures = data.playerProfileDataScriptable.playerImages;
  EXPECT_EQ(player.GetProfileIcon(3), pictures[3]);
  // An index outside the list answers the first picture. Both edges are tried: -1, and the size,
  // which is the first index past the end.
  EXPECT_EQ(player.GetProfileIcon(-1), pictures[0]);
  EXPECT_EQ(player.GetProfileIcon(static_cast<int>(pictures.size())), pictures[0]);

  EXPECT_EQ(player.GetPlayerAvatar(CharacterType::Default_3)->characterType, CharacterType::Default_3);
  const ShuffleData* rabbit = player.GetPlayerAvatar(CharacterType::Rabbit);
  ASSERT_NE(rabbit, nullptr);
  EXPECT_EQ(rabbit->playerName, "THUMPER") << "the last entry of the type wins";
  // Keeps only the first two profiles. From here on rabbit is compared by address and not read
  // through, because the later entries no longer exist.
  data.shuffleDataScriptable.playerShuffleData.resize(2);  // no Rabbit left
  EXPECT_EQ(player.GetPlayerAvatar(CharacterType::Rabbit), rabbit) << "no match keeps the previous answer";
}

// The first three texts are put in the store, the last three are the expected answers. An empty
// stored text means that the key is not written, and an empty answer means that no name of that
// kind was found.
struct EquippedCase {
  std::string bow, arrow, skins;
  std::string loadedBow, loadedArrow, loadedCharacter;
};

class EquippedItems : public testing::TestWithParam<EquippedCase> {};

TEST_P(EquippedItems, LoadsAnswerOnlyANameOfTheirKind) {
  StoreWorld w;
  const EquippedCase& c = GetParam();
  // Leaves the key absent for an empty text, so the third row runs on a store without equipped
  // items.
  if (!c.bow.empty()) w.store.SetString("Equipped_Bow", c.bow);
  if (!c.arrow.empty()) w.store.SetString("Equipped_Arrow", c.arrow);
  if (!c.skins.empty()) w.store.SetString("Equipped_Skins", c.skins);
  InventoryDataScriptable inventory(w.store);
  EXPECT_EQ(inventory.LoadEquippedBow(), c.loadedBow);
  EXPECT_EQ(inventory.LoadEquippedArrow(), c.loadedArrow);
  EXPECT_EQ(inventory.LoadEquippedCharacter(), c.loadedCharacter);
}

// In the second row the arrow's key holds a name that is not answered, and the other two answers
// are unaffected. In the fourth, the bow is found under the arrow's key and the character under
// the bow's key, so a load is not tied to its own key. The last row shows that case matters:
// "defalut" is not answered, "Defalut" is.
INSTANTIATE_TEST_SUITE_P(
    Stored, EquippedItems,
    testing::Values(
        EquippedCase{"ForestCabinBow", "TrainingArrow", "Defalut", "ForestCabinBow", "TrainingArrow", "Defalut"},
        EquippedCase{"ForestCabinBow", "EchoFangArrow", "Defalut", "ForestCabinBow", "", "Defalut"},
        EquippedCase{"", "", "", "", "", ""},
        // the tabs are searched in order, whatever tab holds the name
        EquippedCase{"Rabbit", "PoisnousSpiderBow", "", "PoisnousSpiderBow", "", "Rabbit"},
        EquippedCase{"BowBowTaiChiBow", "StealthArrowArrow", "defalut", "BowBowTaiChiBow", "StealthArrowArrow", ""}));

TEST(EquippedItems, DefaultsAreWrittenOnlyWhereAbsentAndGuarded) {
  StoreWorld w;
  // Sets the bow's guard without storing a bow, and the next line stores an arrow without its
  // guard, so each of the two conditions is tried alone.
  w.store.SetInt("defaultBow", 1);
  w.store.SetString("Equipped_Arrow", "PoisonArrow");
  InventoryDataScriptable inventory(w.store);
  inventory.SaveDefaultCharacter();
  inventory.SaveDefaultBow();
  inventory.SaveDefaultArrow();
  EXPECT_EQ(w.store.GetString("Equipped_Skins"), "Defalut");
  EXPECT_EQ(w.store.GetInt("defaultCharacter"), 1);
  EXPECT_FALSE(w.store.HasKey("Equipped_Bow")) << "a set guard skips the default";
  // Here the guard was not set; the name already stored is what keeps the default out.
  EXPECT_EQ(w.store.GetString("Equipped_Arrow"), "PoisonArrow");
}

TEST(LevelStars, StarsByIndexWithZeroForLevelsNeverWon) {
  StoreWorld w;
  LevelStarsDataScriptable stars(w.store);
  stars.SetLevelStarsData(4, 3);
  stars.SetLevelStarsData(27, 1);
  EXPECT_EQ(w.store.GetInt("LevelStars_4"), 3);
  EXPECT_EQ(stars.GetLevelStarDataByIndex(27), 1);
  // Nothing was written for index 5, so an absent key must read as no stars.
  EXPECT_EQ(stars.GetLevelStarDataByIndex(5), 0);
}

TEST(ArenaTable, InitLoadsTheStoredCountersAndSavingAddsToBoth) {
  StoreWorld w;
  // Stored before Init, which loads them into the rows. Desert gets no keys, to show that an
  // absent counter loads as 0.
  w.store.SetInt("totalPlayerWins_SnowPrefs", 21);
  w.store.SetInt("totalPlayerLosses_SnowPrefs", 4);
  w.store.SetInt("totalPlayerWins_IslandPrefs", 2);
  content::GameData& data = content::ProvideGameData(w.world);
  RoundModeDataScriptable& arenas = data.roundModeDataScriptable;
  arenas.Init();
  EXPECT_EQ(arenas.GetTotalWins(SceneNames::RoundModeDesert), 0);
  EXPECT_EQ(arenas.GetTotalWins(SceneNames::RoundModeSnow), 21);
  EXPECT_EQ(arenas.Find(SceneNames::RoundModeSnow)->totalPlayerLosses, 4);
  EXPECT_EQ(arenas.GetTotalWins(SceneNames::RoundModeIsland), 2);

  // The last two arguments are added to the counters, not put in their place: 21 wins and 1 more
  // make 22, in the row and in the store alike.
  arenas.SetAndSaveTotalWinsAndLosses(SceneNames::RoundModeSnow, 1, 0);
  arenas.SetAndSaveTotalWinsAndLosses(SceneNames::RoundModeDesert, 0, 1);
  EXPECT_EQ(arenas.GetTotalWins(SceneNames::RoundModeSnow), 22);
  EXPECT_EQ(w.store.GetInt("totalPlayerWins_SnowPrefs"), 22);
  EXPECT_EQ(w.store.GetInt("totalPlayerLosses_DesertPrefs"), 1);

  EXPECT_EQ(arenas.OnWinGetModePrize(SceneNames::ClassicModeDesert), 0) << "no row, no prize";
  EXPECT_EQ(arenas.GetBetPrice(SceneNames::MainMenu), 0);
  EXPECT_GT(arenas.GetBetPrice(SceneNames::RoundModeIsland), arenas.GetBetPrice(SceneNames::RoundModeDesert));
}

// The counters of such a row change in memory only. Saving 3 wins leaves the Desert key absent,
// and loading for another scene without keys leaves the 3 as it was.
TEST(ArenaTable, ASceneOutsideTheArenasHasNoKeys) {
  StoreWorld w;
  ModeData row;
  row.type = SceneNames::MainMenu;
  row.SetAndSaveModeData(w.store, 3, 2);
  row.LoadModeData(w.store, SceneNames::ClassicModeDockyard);
  EXPECT_EQ(row.totalPlayerWins, 3);
  EXPECT_FALSE(w.store.HasKey("totalPlayerWins_DesertPrefs"));
}

TEST(Toasts, APictureIsKeptForValuesWithoutARow) {
  ToastScriptable toasts;
  // Two rows share the value 3 with different pictures, to show which of them is taken.
  toasts.spriteData = {{1, {"one"}}, {3, {"three"}}, {3, {"three-b"}}};
  // Has to be the first call, while there is no previous picture to fall back on. Asking for 3
  // beforehand would make this answer "three-b".
  EXPECT_EQ(toasts.GetSprite(7).name, "one") << "nothing shown yet: the first row";
  EXPECT_EQ(toasts.GetSprite(3).name, "three-b") << "the last matching row";
  EXPECT_EQ(toasts.GetSprite(9).name, "three-b") << "no row: the previous picture";
}

}  // namespace
}  // namespace coretest
