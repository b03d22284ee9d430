// The duel demo on the headless engine: the two archers take turns one after the other, with
// every weapon type, and their shots both hit and miss.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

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
  int turns[2] = {0, 0};
  bool aiming[2] = {false, false};
  std::set<DaderedOdidaWeaponType> weapons;
  // 80 s of play; a duel that ends starts again with new archers, so they are looked up anew.
  for (int frame = 0; frame < 80 * 60; ++frame) {
    launch.host().RunFrames(1);
    for (int side = 0; side < 2; ++side) {
      platform::GameObject* object =
          launch.world().Find(side == 0 ? content::duel_names::kPlayer : content::duel_names::kOpponent);
      const auto* archer = object ? object->GetComponent<content::DuelArcher>() : nullptr;
      const bool shooting = archer && archer->canShoot;
      if (shooting && !aiming[side]) {
        ++turns[side];
        weapons.insert(archer->currentWeaponType);
      }
      aiming[side] = shooting;
    }
  }
  EXPECT_EQ(weapons.size(), 3u) << "bow, spear and axe in turn";
  EXPECT_GE(turns[0], 2);
  EXPECT_GE(turns[1], 2);
  EXPECT_LE(std::abs(turns[0] - turns[1]), 2) << "turns alternate";
  int hits = 0;
  for (const std::string& line : log.lines()) hits += line.starts_with("duel: ") ? 1 : 0;
  EXPECT_GE(hits, 1);
  EXPECT_LT(hits, turns[0] + turns[1]) << "some shots miss";
}

}  // namespace
}  // namespace clash_fight_test
