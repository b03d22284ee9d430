// The computer's archer on the real engine: how often it aims exactly as the player's wins grow,
// what its exact and its spoilt shots do, its turn on game time, raising its speed against a
// player out of reach, and what it does while down and when it dies.
#include <map>

#include "NpcFixture.h"
#include "clash/aim/LaunchSolution.h"
#include "clash/projectiles/Projectile.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace clash_npc_test {
namespace {

using State = BaseArcher::ArcherState;

// The table expects 0.3 up to 6 wins, 0.5 at 10 and 0.7 from 14 on, which fits a rise of 0.05 a
// win between 6 and 14.
struct DifficultyCase {
  int wins;
  float exactShare;
};

class NpcDifficultyTest : public NpcTest, public ::testing::WithParamInterface<DifficultyCase> {};

// At a share of 0.5, 4000 rolls scatter by about sqrt(0.25 / 4000) = 0.008, so the tolerance of
// 0.025 is roughly three times that. Fewer rolls would need a wider tolerance.
TEST_P(NpcDifficultyTest, AimsExactlyOnItsShareOfManySeededRollsAndSpoilsTheRestUpwards) {
  const DifficultyCase& c = GetParam();
  npc->npcDifficulty = ArcheryNpc::DifficultyForWins(c.wins);
  constexpr int kRolls = 4000;
  int exact = 0;
  std::map<bool, int> branch;  // which base spread a spoilt shot drew from
  const Vec2 range = npc->spreadRange;
  for (int i = 0; i < kRolls; ++i) {
    const float spread = npc->SpreadValue();
    // An exact shot returns precisely 0, so a plain comparison is enough. Both values of the range
    // must be above 0 for this to tell exact from spoilt.
    if (spread == 0) {
      ++exact;
      continue;
    }
    const bool first = spread >= range.x && spread <= 3 * range.x;
    const bool second = spread >= range.y && spread <= 2 * range.y;
    ASSERT_TRUE(first || second) << spread;
    // The two ranges may overlap, so true counts spreads that fit the first range alone, and false
    // takes the rest, including those that fit both.
    ++branch[first && !second];
  }
  EXPECT_NEAR(static_cast<float>(exact) / kRolls, c.exactShare, 0.025f);
  EXPECT_GT(branch[true], 0) << "spreads beyond the second range come from the first";
  EXPECT_GT(branch[false], 0);
}

INSTANTIATE_TEST_SUITE_P(Wins, NpcDifficultyTest,
                         ::testing::Values(DifficultyCase{0, 0.3f}, DifficultyCase{6, 0.3f}, DifficultyCase{10, 0.5f},
                                           DifficultyCase{14, 0.7f}, DifficultyCase{20, 0.7f},
                                           DifficultyCase{45, 0.7f}),
                         [](const auto& param) { return std::to_string(param.param.wins) + "Wins"; });

struct StoredWinsCase {
  const char* name;
  SceneNames winsIn;
  int wins;
  float difficulty;
};

class NpcStoredWins : public NpcTest, public ::testing::WithParamInterface<StoredWinsCase> {};

// The wins are stored before the new archer is made, because its difficulty is taken at creation.
// If it were read again later, the 20 wins stored afterwards would lift NoWins from 0.3 to 0.7 and
// fail the second check.
TEST_P(NpcStoredWins, SetItsDifficultyOnceAtCreationFromTheArenaBeingPlayed) {
  const StoredWinsCase& c = GetParam();
  arenas.SetAndSaveTotalWinsAndLosses(c.winsIn, c.wins, 0);
  ArcheryNpc& opponent = Npc("Rematch");
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(opponent.npcDifficulty, c.difficulty);
  arenas.SetAndSaveTotalWinsAndLosses(c.winsIn, 20, 0);
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(opponent.npcDifficulty, c.difficulty) << "fixed for the whole match";
}

INSTANTIATE_TEST_SUITE_P(Arenas, NpcStoredWins,
                         ::testing::Values(StoredWinsCase{"NoWins", SceneNames::RoundModeDesert, 0, 0.3f},
                                           StoredWinsCase{"TenWins", SceneNames::RoundModeDesert, 10, 0.5f},
                                           StoredWinsCase{"TwentyWins", SceneNames::RoundModeDesert, 20, 0.7f},
                                           StoredWinsCase{"WinsElsewhere", SceneNames::RoundModeSnow, 20, 0.3f}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ShotCase {
  const char* name;
  Vec3 playerAt;
  float difficulty;
  bool strikes;
};

class NpcShotTest : public NpcTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(NpcShotTest, AnExactShotStrikesThePlayerAndAWideSpreadClearsHim) {
  const ShotCase& c = GetParam();
  Place(c.playerAt);
  // Difficulty is the share of exact shots, so 1 makes each shot exact and 0 spoils each one. That
  // takes chance out of whether the shot strikes.
  npc->npcDifficulty = c.difficulty;
  // With both bases at 12, a spoilt spread lies between 12 and 36 whichever base is drawn.
  npc->spreadRange = {12, 12};  // spoilt shots go far over the head
  PlayNpcTurn();
  EXPECT_EQ(player->currentHealth < player->maxHealth, c.strikes) << "health " << player->currentHealth;
}

INSTANTIATE_TEST_SUITE_P(Shots, NpcShotTest,
                         ::testing::Values(ShotCase{"ExactNear", {0, 0, 6}, 1, true},
                                           ShotCase{"ExactFar", {3, 0, 14}, 1, true},
                                           ShotCase{"SpoiltNear", {0, 0, 6}, 0, false},
                                           ShotCase{"SpoiltFar", {3, 0, 14}, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SpanCase {
  const char* name;
  Vec3 playerAt;
};

class NpcAgainstANewPlayer : public NpcTest, public ::testing::WithParamInterface<SpanCase> {};

// As authored (starting speed, spreads) and at a new player's difficulty, over seeded turns.
TEST_P(NpcAgainstANewPlayer, NeitherAlwaysHitsNorAlwaysMisses) {
  const SpanCase& c = GetParam();
  // The box is 1 high and centred 0.5 below the player's position, so its top is where he stands:
  // for y = 2.4 the centre is at 1.9.
  if (c.playerAt.y > 0) Box("Ledge", {c.playerAt.x, c.playerAt.y - 0.5f, c.playerAt.z}, {4, 1, 4});
  Place(c.playerAt);
  constexpr int kTurns = 16;
  int hits = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    // Health has to be back at its maximum before each turn, or a single hit would be counted
    // again in the turns after it.
    player->UpDateUiAndHealth();
    PlayNpcTurn();
    if (player->currentHealth < player->maxHealth) ++hits;
    host.RunSeconds(BaseArcher::kDownSeconds + BaseArcher::kTurnAfterStandUpSeconds);  // back on its feet
  }
  // From 2 to 14 hits in 16 turns pass. At an exact share of 0.3 about five turns are exact, and a
  // spoilt shot with a small spread may still strike.
  EXPECT_GE(hits, 2) << c.name;
  EXPECT_LE(hits, kTurns - 2) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Spans, NpcAgainstANewPlayer,
                         ::testing::Values(SpanCase{"Near", {1.5f, 0, 7}}, SpanCase{"Far", {2, 0, 15}},
                                           SpanCase{"Ledge", {-3, 2.4f, 9}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(NpcTest, ItsTurnDrawsAimsShootsAndLowersOnGameTimeWithoutSlowMotion) {
  Place(kNear);
  // RunSeconds counts unscaled time, so at half scale each wait below is given twice its constant.
  // A turn timed on unscaled time would run ahead of these checks.
  world.time().timeScale = 0.5f;  // every wait of the turn takes twice as long
  npc->TryToShoot();
  Animator& animator = *npc->m_Animator;
  // This 0.1 s is 0.05 s of game time, and it carries through the later waits, so the checks fall
  // just after a stage has ended and not on its boundary.
  host.RunSeconds(0.1);
  EXPECT_TRUE(animator.GetBool("IsDraw"));
  EXPECT_EQ(animator.GetLayerWeight(npc->combatLayer), 1);
  host.RunSeconds(2 * ArcheryNpc::kDrawSeconds);
  EXPECT_TRUE(npc->targetInRange);
  EXPECT_LT(npc->currentRotation.y, 0) << "a pitch raising the shot";
  host.RunSeconds(2 * ArcheryNpc::kAimSeconds);
  ASSERT_FALSE(npc->targetInRange) << "shot";
  EXPECT_EQ(npc->currentRotation.y, 0);
  EXPECT_TRUE(npc->canShoot) << "lowered a second after the shot";
  // The cast gives both returns the type Projectile*. A lambda with a deduced return type needs
  // them to agree, so a bare nullptr would not compile.
  const auto flying = [&] {
    for (Projectile* projectile : npc->objectPooler->gameObject().GetComponentsInChildren<Projectile>()) {
      if (projectile->isFlying) return projectile;
    }
    return static_cast<Projectile*>(nullptr);
  }();
  ASSERT_NE(flying, nullptr);
  EXPECT_FALSE(flying->shouldSloMo);
  EXPECT_FALSE(flying->isPlayer);
  host.RunSeconds(2 * ArcheryNpc::kLowerSeconds + 0.1);
  EXPECT_FALSE(animator.GetBool("IsDraw"));
  EXPECT_TRUE(npc->canShoot);
  // canShoot stays on after the draw has ended and goes off after this further wait, by when the
  // combat layer's weight is back at 0.
  host.RunSeconds(2 * ArcheryNpc::kCanShootOffSeconds);
  EXPECT_FALSE(npc->canShoot);
  EXPECT_EQ(animator.GetLayerWeight(npc->combatLayer), 0);
}

TEST_F(NpcTest, APlayerOutOfReachRaisesItsSpeedInStepsOfOneAndItStaysRaised) {
  const Vec3 far{0, 3, 40};
  // Centred at 2.5 and 1 high, the ledge has its top at 3, the height the player is placed at.
  Box("Ledge", {0, 2.5f, 40}, {6, 1, 6});
  Place(far);
  const float start = npc->shootPower;
  EXPECT_EQ(start, ArcheryNpc::kStartingShootPower);
  // Distance and height run from the first rotating bone to the player's root. They have to match
  // what the archer aims with, or the search below could settle on a different whole speed.
  const Vec3 toPlayer = player->characterRoot->position() - npc->bonesToRotate[0]->position();
  const float distance = glm::length(HorizontalProjection(toPlayer));
  const float gravity = glm::length(world.Get<Physics>().gravity());
  ASSERT_FALSE(LaunchAngle(start, distance, toPlayer.y, gravity)) << "out of reach at the starting speed";
  // The expected speed is found separately, by adding 1 until an angle exists. Both searches begin
  // at the same speed and rise by 1, so the results can be compared exactly.
  float smallest = start;
  while (!LaunchAngle(smallest, distance, toPlayer.y, gravity)) smallest += 1;

  // An exact shot has no spread, so where it lands depends on the solved angle and the raised
  // speed.
  npc->npcDifficulty = 1;
  PlayNpcTurn();
  EXPECT_EQ(npc->shootPower, smallest);
  const Projectile* shot = npc->objectPooler->gameObject().GetComponentsInChildren<Projectile>().front();
  const Vec3 landed = shot->transform().position();
  EXPECT_LT(glm::distance(Vec3(landed.x, 0, landed.z), Vec3(far.x, 0, far.z)), 1.5f) << "the raised shot reaches";
  host.RunSeconds(5);
  PlayNpcTurn();
  EXPECT_EQ(npc->shootPower, smallest) << "kept for the match, not raised again";
}

TEST_F(NpcTest, WhileDownTheMarkerFollowsTheBodyAtItsOwnHeight) {
  Place(kNear);
  GameObject& marker = world.CreateGameObject("EnemyMarker");
  marker.transform().SetPosition(kNpcSpawn + Vec3(0, 2.6f, 0));
  npc->enemyIndicator = marker;
  npc->indicator = &marker.transform();
  Part(*npc, BodyPartType::HeartShot).TakeHit({0, 0, -1}, 20);
  ASSERT_TRUE(npc->isRagdollReset);
  host.RunSeconds(1.5);
  const Vec3 hips = npc->characterInGameCurr->hipBone->position();
  const Vec3 at = marker.transform().position();
  // Checked first, because if the body had stayed at its spawn, a marker that never moved would
  // pass the two checks below.
  EXPECT_GT(glm::distance(Vec3(hips.x, 0, hips.z), Vec3(kNpcSpawn.x, 0, kNpcSpawn.z)), 0.1f) << "the body moved";
  EXPECT_NEAR(at.x, hips.x, 1e-4f);
  EXPECT_NEAR(at.z, hips.z, 1e-4f);
  // The hips give x and z but not the height: the marker keeps the 2.6 it was placed at while the
  // body is down.
  EXPECT_FLOAT_EQ(at.y, 2.6f);
}

TEST_F(NpcTest, HitsWhileItIsDownDealNothingButStillLightTheirImpactIcons) {
  Place(kNear);
  GameObject& headIcon = *hud->hitImpacts[0].impactIcon;
  GameObject& chestIcon = *hud->hitImpacts[1].impactIcon;
  Part(*npc, BodyPartType::HeartShot).TakeHit({0, 0, -1}, 20);
  ASSERT_TRUE(npc->isRagdollReset);
  EXPECT_TRUE(chestIcon.activeSelf());
  EXPECT_FALSE(headIcon.activeSelf());
  host.RunSeconds(0.5);
  // The second hit is on another part because the chest icon is already lit; the head icon can
  // only come from this hit. Health must stay at the 80 the first hit left.
  Part(*npc, BodyPartType::HeadShot).TakeHit({0, 0, -1}, 20);
  EXPECT_EQ(npc->currentHealth, 80) << "down: no further damage";
  EXPECT_TRUE(headIcon.activeSelf()) << "but the part struck shows";
}

// The hit of 34 exceeds the 10 health left. No frame runs afterwards, so the death and the end of
// the match must both happen within TakeHit, and the count of 1 shows the end is reported once.
TEST_F(NpcTest, ItsDeathEndsTheMatchAsThePlayersWin) {
  Place(kNear);
  npc->currentHealth = 10;
  Part(*npc, BodyPartType::HeadShot).TakeHit({0, 0, -1}, 34);
  EXPECT_EQ(npc->currentState, State::Dead);
  EXPECT_EQ(match.gameOvers, 1);
  EXPECT_TRUE(match.playerWon);
}

}  // namespace
}  // namespace clash_npc_test
