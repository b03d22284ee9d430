// The duel demo on the headless engine: the two archers take turns one after the other, with
// every weapon type, and their shots both hit and miss.
#include <gtest/gtest.h>

#include <set>

#include "clash/weapons/ArcheryWeapon.h"
#include "content/demo/DuelArcher.h"
#include "content/demo/DuelScene.h"
#include "support/HeadlessLaunch.h"
#include "support/LogCapture.h"

namespace clash_fight_test {
namespace {

TEST(DuelDemoTest, ArchersTakeTurnsWithEveryWeaponAndBothHitAndMiss) {
  testsupport::HeadlessLaunch launch;
  testsupport::LogCapture log(launch.world());
  launch.host().RegisterScene(content::kDuelSceneIndex, std::string(content::kDuelSceneName), content::BuildDuelScene);
  launch.host().LoadFirstScene(content::kDuelSceneIndex);
  launch.host().RunFrames(1);
  auto* player = launch.world().Find(content::duel_names::kPlayer)->GetComponent<content::DuelArcher>();
  auto* opponent = launch.world().Find(content::duel_names::kOpponent)->GetComponent<content::DuelArcher>();
  int turns[2] = {0, 0};
  bool aiming[2] = {false, false};
  std::set<DaderedOdidaWeaponType> playerWeapons;
  const platform::Ref<content::DuelArcher> first = player;
  // 36 s of play: the first duel, long before a rematch could replace these archers.
  for (int frame = 0; frame < 36 * 60 && first; ++frame) {
    launch.host().RunFrames(1);
    for (int side = 0; side < 2; ++side) {
      const content::DuelArcher& archer = side == 0 ? *player : *opponent;
      if (archer.canShoot && !aiming[side]) ++turns[side];
      aiming[side] = archer.canShoot;
    }
    if (player->canShoot) playerWeapons.insert(player->currentWeaponType);
  }
  ASSERT_TRUE(first) << "still the first duel";
  EXPECT_EQ(playerWeapons.size(), 3u) << "bow, spear and axe in turn";
  EXPECT_GE(turns[0], 3);
  EXPECT_GE(turns[1], turns[0] - 1) << "turns alternate";
  EXPECT_LE(turns[1], turns[0]);
  int hits = 0;
  for (const std::string& line : log.lines()) hits += line.starts_with("duel: ") ? 1 : 0;
  EXPECT_GE(hits, 1);
  EXPECT_LT(hits, turns[0] + turns[1]) << "some shots miss";
  for (int type = 0; type < 3; ++type) {
    EXPECT_FALSE(player->archeryWeaponsContainers[static_cast<std::size_t>(type)].weaponObject.empty());
  }
}

}  // namespace
}  // namespace clash_fight_test
