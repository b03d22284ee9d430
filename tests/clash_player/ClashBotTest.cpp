// The clash bot through the real touch path: its dragged shot lands on the opponent with every
// kind of weapon at the distances and heights the arenas' spawn pairs span, at the match's
// starting speed, and through the weapon panel it picks a spear and takes the aim assistance.
#include "PlayerFixture.h"
#include "app/bots/ClashBot.h"
#include "platform/store/KeyValueStore.h"

namespace clash_player_test {
namespace {

class BotTest : public PlayerTest {
 protected:
  // Runs frames with the bot playing until the opponent is struck or `seconds` have passed.
  void PlayUntilStruck(double seconds) {
    for (double t = 0; t < seconds && opponent->currentHealth == opponent->maxHealth; t += kFrame) {
      bot.BeforeFrame(world);
      host.RunFrames(1);
    }
  }

  app::ClashBot bot{input};
};

struct ReachCase {
  const char* name;
  float distance;
  float height;  // of the opponent's ground over the player's
};

constexpr ReachCase kPairs[] = {{"Near", 12, 0}, {"Far", 22, 0}, {"FarUpALedge", 22, 3}};

class BotReachTest : public BotTest,
                     public ::testing::WithParamInterface<std::tuple<DaderedOdidaWeaponType, ReachCase>> {};

TEST_P(BotReachTest, ADraggedShotAtTheStartingSpeedLandsOnTheOpponent) {
  const auto& [weapon, pair] = GetParam();
  player->OnWeaponUpdated(Weapon(weapon).info);
  const Vec3 at = kPlayerSpawn + Vec3(0, pair.height, pair.distance);
  if (pair.height > 0) {
    GameObject& ledge = world.CreateGameObject("Ledge");
    ledge.transform().SetPosition(at - Vec3(0, pair.height / 2, 0));
    ledge.AddComponent<BoxCollider>().SetSize({4, pair.height, 4});
  }
  opponent->transform().SetPosition(at);
  host.RunSeconds(1);
  GiveTurn();
  PlayUntilStruck(10);
  EXPECT_EQ(bot.shotsFired(), 1);
  EXPECT_EQ(bot.assistedShots(), 0);
  EXPECT_LT(opponent->currentHealth, opponent->maxHealth);
  EXPECT_EQ(player->shootPower, ArcheryPlayer::kShootPower) << "reached without raising the speed";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BotReachTest,
    ::testing::Combine(::testing::Values(DaderedOdidaWeaponType::Bow, DaderedOdidaWeaponType::Spear,
                                         DaderedOdidaWeaponType::Axe),
                       ::testing::ValuesIn(kPairs)),
    [](const auto& param) { return std::string(NameOf(std::get<0>(param.param))) + std::get<1>(param.param).name; });

TEST_F(BotTest, ItPicksASpearOnItsSecondTurnAndTakesTheAimAssistanceOnItsThird) {
  auto& store = world.Get<KeyValueStore>();
  for (int turn = 1; turn <= 3; ++turn) {
    GiveTurn();
    for (double t = 0; t < 10 && player->canShoot; t += kFrame) {
      bot.BeforeFrame(world);
      host.RunFrames(1);
    }
    ASSERT_FALSE(player->canShoot) << "turn " << turn << " was never thrown";
    host.RunSeconds(5);
  }
  EXPECT_EQ(bot.shotsFired(), 3);
  EXPECT_EQ(bot.weaponPicks(), 1);
  EXPECT_EQ(player->currentWeaponType, DaderedOdidaWeaponType::Spear);
  EXPECT_EQ(bot.assistedShots(), 1);
  EXPECT_EQ(store.GetInt(WeaponInventory::AimAssistanceCount, WeaponInventory::kDefaultAimAssistance),
            WeaponInventory::kDefaultAimAssistance - 1);
}

}  // namespace
}  // namespace clash_player_test
