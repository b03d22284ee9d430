// The player's aim through the real touch path: the drag's dead zone and the pitch clamp, a lift
// during the draw that cancels back to the weapon panel, the shot's slow-motion prediction, aim
// assistance raising the speed for the rest of the match, the first-turn tutorial, throws spent
// from the weapon's stock, and the player's death.
#include <algorithm>
#include <cmath>
#include <optional>

#include "PlayerFixture.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/projectiles/Projectile.h"
#include "core/pool/ObjectPooler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"

namespace clash_player_test {
namespace {

// The turn tests play ArcheryPlayer through the fixture's scripted finger: GiveTurn opens the
// turn, Press or PressAndDraw puts the finger down, Drag moves it and Lift releases it. Each of
// these runs at least one frame, so its effect can be read as soon as it returns. The checks then
// read the player's own fields, the stored integers, the time scale or the projectiles found by
// Thrown. A turn has to be given before the press, and a test that gives another turn after a shot
// runs five seconds first.
constexpr float kLimit = ArcheryPlayer::kPitchLimit;

// The projectiles of `archer` in flight or stuck: those its pool has handed out.
std::vector<Projectile*> Thrown(const BaseArcher& archer) {
  std::vector<Projectile*> thrown;
  for (Projectile* projectile : archer.objectPooler->gameObject().GetComponentsInChildren<Projectile>(true)) {
    // Both conditions must hold: a pooled projectile that is inactive, or active without being
    // marked as flying, is left out of the count.
    if (projectile->gameObject().activeSelf() && projectile->isFlying) thrown.push_back(projectile);
  }
  return thrown;
}

// --- the drag -------------------------------------------------------------------------------

struct DragCase {
  const char* name;
  float pixelsPerFrame;  // up is positive
  int frames;
  std::optional<float> endPitch;  // none: the pitch must not move
};

class DragTest : public PlayerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, PitchStaysInsideTheClampAndSmallMovementsDoNothing) {
  const DragCase& c = GetParam();
  GiveTurn();
  PressAndDraw();
  // Read after the draw has ended, so that a later difference can come from the drag alone.
  const float start = player->aimPitch;
  for (int frame = 0; frame < c.frames; ++frame) {
    // One frame per call, so the clamp is checked after every step and a brief overshoot cannot
    // hide behind a correct end value.
    Drag(c.pixelsPerFrame, 1);
    ASSERT_LE(std::abs(player->aimPitch), kLimit) << "frame " << frame;
    ASSERT_LE(std::abs(player->currentPitch), kLimit) << "frame " << frame;
  }
  // aimPitch is the target and must match exactly. currentPitch follows it with smoothing, so it
  // gets a second to catch up and a small tolerance.
  if (c.endPitch) {
    EXPECT_FLOAT_EQ(player->aimPitch, *c.endPitch);
    host.RunSeconds(1);  // the follow settles
    EXPECT_NEAR(player->currentPitch, *c.endPitch, 0.01f);
  } else {
    EXPECT_EQ(player->aimPitch, start);
  }
}

// Raising the aim makes the pitch negative, hence -kLimit for the upward drag. The large drags
// cover 60 * 400 = 24000 pixels, to end on the clamp. The dead-zone case moves 1.5 * 120 = 180
// pixels in total and still expects no change, so small steps must be dropped one by one and not
// added up.
INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{"UpRaisesTheAimToTheClamp", 60, 400, -kLimit},
                                           DragCase{"DownLowersTheAimToTheClamp", -60, 400, kLimit},
                                           DragCase{"MovementsOfTheDeadZoneDoNothing", 1.5f, 120, std::nullopt},
                                           DragCase{"SlowerMovementsDoNothing", -0.5f, 120, std::nullopt}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerTest, AMovementJustPastTheDeadZoneTurnsTheAim) {
  GiveTurn();
  PressAndDraw();
  const float start = player->aimPitch;
  // 1.6 pixels a frame sits just above the 1.5 that does nothing. The whole drag is 1.6 * 30 = 48
  // pixels, less than the 180 ignored above, so the movement per frame decides and not the
  // distance.
  Drag(1.6f, 30);
  EXPECT_LT(player->aimPitch, start);
}

// --- slow motion ------------------------------------------------------------------------------

struct SloMoCase {
  const char* name;
  BodyPartType aimAt;  // the opponent's part the assisted aim is pointed at
  float aboveIt;       // extra height over that part's centre
  float opponentHealth;
  bool sloMo;
};

class SloMoTest : public PlayerTest, public ::testing::WithParamInterface<SloMoCase> {
 protected:
  Vec3 PartCentre(BodyPartType type) {
    for (BodyPartHit* part : opponent->characterInGameCurr->gameObject().GetComponentsInChildren<BodyPartHit>()) {
      if (part->bodyPart == type) return part->GetComponent<Collider>()->bounds().center;
    }
    // A missing part fails the test here, where a default position would quietly aim the shot
    // somewhere else.
    throw std::runtime_error("no such part");
  }
};

TEST_P(SloMoTest, OnlyAPredictedHeadOrKillingShotRunsSlowMotion) {
  const SloMoCase& c = GetParam();
  opponent->currentHealth = c.opponentHealth;
  // aimHeight is measured from the opponent's root, so the root's height is taken off the world
  // height. With a part centre at 1.6, a root at 0 and aboveIt at 3, the aim height is 4.6.
  player->aimHeight = PartCentre(c.aimAt).y + c.aboveIt - opponent->characterRoot->position().y;
  GiveTurn();
  player->AutoAim();
  // Waits at most 180 frames, three seconds, for the lock, so an aim that never settles fails the
  // assertion below and does not hang the test.
  for (int frame = 0; frame < 180 && !player->targetLocked; ++frame) host.RunFrames(1);
  ASSERT_TRUE(player->targetLocked);
  Press();
  Lift();
  // Read straight after the lift, because the decision comes from the predicted flight and not
  // from the hit.
  EXPECT_EQ(player->isSloMo, c.sloMo);
  // Keeps the minimum over two seconds of frames, since the slowdown may cover just part of them.
  // Comparing the two booleans below also fails a shot that slows time when it should not.
  float slowest = 1;
  for (int frame = 0; frame < 120; ++frame) {
    host.RunFrames(1);
    slowest = std::min(slowest, world.time().timeScale);
  }
  EXPECT_EQ(slowest < 0.5f, c.sloMo) << "slowest time scale " << slowest;
}

// The two chest shots differ in health alone, 30 against 100, which isolates the killing
// condition. The miss leaves the opponent 10 health, less than the 30 a chest shot takes, so its
// normal speed must come from the path passing overhead.
INSTANTIATE_TEST_SUITE_P(Shots, SloMoTest,
                         ::testing::Values(SloMoCase{"HeadShot", BodyPartType::HeadShot, 0, 100, true},
                                           SloMoCase{"ChestShotThatKills", BodyPartType::HeartShot, 0, 30, true},
                                           SloMoCase{"ChestShot", BodyPartType::HeartShot, 0, 100, false},
                                           SloMoCase{"MissOverTheHead", BodyPartType::HeadShot, 3, 10, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SloMoTest, AHeadShotAfterACancelledDrawIsStillPredicted) {
  player->aimHeight = PartCentre(BodyPartType::HeadShot).y - opponent->characterRoot->position().y;
  GiveTurn();
  Press();
  // Ten frames are too few to finish the draw, so the lift cancels it. The turn stays open, and
  // the assisted aim below needs no second GiveTurn.
  host.RunFrames(10);
  Lift();
  host.RunSeconds(1);  // lowered: the archer's own colliders are back on
  player->AutoAim();
  for (int frame = 0; frame < 180 && !player->targetLocked; ++frame) host.RunFrames(1);
  Press();
  Lift();
  EXPECT_TRUE(player->isSloMo);
}

// --- aim assistance -------------------------------------------------------------------------

TEST_F(PlayerTest, AimAssistanceAtAFarTargetRaisesTheSpeedForLaterManualShots) {
  const float startSpeed = player->shootPower;
  opponent->transform().SetPosition({0, 0, 40});  // beyond a lob at the starting speed
  GiveTurn();
  host.RunSeconds(0.5);  // the archer turns to face it
  player->AutoAim();
  for (int frame = 0; frame < 180 && !player->targetLocked; ++frame) host.RunFrames(1);
  ASSERT_TRUE(player->targetLocked);
  // Read once the lock is on, when the search for a reachable arc has finished raising the speed.
  const float raised = player->shootPower;
  EXPECT_GT(raised, startSpeed);
  EXPECT_EQ(raised, std::floor(raised)) << "raised in steps of 1 from a whole speed";
  Press();
  Lift();

  host.RunSeconds(5);  // the shot lands; the test match hands nothing on
  // The opponent returns from 48 units away to 16, a distance that does not call for more speed,
  // so a speed equal to raised shows that it was kept.
  opponent->transform().SetPosition(kOpponentSpawn);
  GiveTurn();
  PressAndDraw();
  Lift();
  EXPECT_EQ(player->shootPower, raised);
  const std::vector<Projectile*> thrown = Thrown(*player);
  // Exactly one means the assisted shot no longer counts as flying, so front() is the manual shot.
  ASSERT_EQ(thrown.size(), 1u);
  // Lift runs two frames before this reading, in which gravity can already alter the speed, hence
  // the tolerance.
  EXPECT_NEAR(glm::length(thrown.front()->GetComponent<Rigidbody>()->velocity()), raised, 0.5f);
}

// --- tutorial, death --------------------------------------------------------------------------

TEST_F(PlayerTest, TheFirstShotEverCompletesTheTutorial) {
  auto& store = world.Get<KeyValueStore>();
  ASSERT_TRUE(player->isTutorial);
  GiveTurn();
  EXPECT_TRUE(player->tutorialSteps[0]->activeSelf());
  EXPECT_FALSE(PanelShown()) << "the tutorial shows instead";
  PressAndDraw();
  EXPECT_FALSE(player->tutorialSteps[0]->activeSelf());
  EXPECT_TRUE(player->tutorialSteps[1]->activeSelf());
  // Drawing alone must not store the tutorial as done; the key changes with the shot.
  EXPECT_EQ(store.GetInt(ArcheryPlayer::kTutorialKey), 0);
  Lift();
  EXPECT_FALSE(player->isTutorial);
  EXPECT_EQ(store.GetInt(ArcheryPlayer::kTutorialKey), 1);
  for (const Ref<GameObject>& step : player->tutorialSteps) EXPECT_FALSE(step->activeSelf());
  host.RunSeconds(5);
  GiveTurn();
  for (const Ref<GameObject>& step : player->tutorialSteps) EXPECT_FALSE(step->activeSelf());
  EXPECT_TRUE(PanelShown());
}

class ReturningPlayerTest : public PlayerTest {
 protected:
  // The value goes in with the launch options because the base constructor builds the player,
  // which must find it already stored.
  ReturningPlayerTest() : PlayerTest({.storedInts = {{std::string(ArcheryPlayer::kTutorialKey), 1}}}) {}
};

TEST_F(ReturningPlayerTest, ATutorialDoneInAnEarlierRunIsNotShownAgain) {
  EXPECT_FALSE(player->isTutorial);
  GiveTurn();
  EXPECT_TRUE(PanelShown());
  PressAndDraw();
  for (const Ref<GameObject>& step : player->tutorialSteps) EXPECT_FALSE(step->activeSelf());
  EXPECT_FALSE(PanelShown());
}
TEST_F(ReturningPlayerTest, ALiftDuringTheDrawCancelsWithoutAShotAndShowsThePanelAgain) {
  GiveTurn();
  ASSERT_TRUE(PanelShown());
  Press();
  EXPECT_FALSE(PanelShown());
  host.RunFrames(10);  // a sixth of a second into the half-second draw
  ASSERT_FALSE(player->isAiming);
  Lift();
  EXPECT_TRUE(PanelShown());
  host.RunSeconds(1);
  // A cancel does not use up the turn: canShoot stays set and the enemy indicator stays on, so the
  // PressAndDraw further down works without another GiveTurn.
  EXPECT_TRUE(player->canShoot);
  EXPECT_FALSE(player->isAiming);
  EXPECT_TRUE(Thrown(*player).empty());
  EXPECT_TRUE(opponent->enemyIndicator->activeSelf());

  PressAndDraw();
  host.RunFrames(5);
  EXPECT_TRUE(player->ReadyToShoot()) << "the draw clip's ready frame has passed";
  Lift();
  EXPECT_FALSE(player->canShoot);
  EXPECT_FALSE(player->ReadyToShoot());
  EXPECT_EQ(Thrown(*player).size(), 1u);
  EXPECT_FALSE(opponent->enemyIndicator->activeSelf());
}

// A weapon with a finite stock: each throw spends one, and the last one puts the first bow back.
TEST_F(ReturningPlayerTest, ThrowsSpendTheStockAndTheLastOnePutsTheFirstBowBack) {
  ArcheryWeaponInfo& spear = *inventory->inventoryWeapons[1].weaponsInfo[1];
  ASSERT_FALSE(spear.isUnlockedByDefault);
  // Switching through the inventory raises OnWeaponSwitch, which the fixture has wired to the
  // player's OnWeaponUpdated.
  inventory->SwitchWeapon(spear);
  ASSERT_EQ(player->currentWeaponType, DaderedOdidaWeaponType::Spear);
  const int stock = spear.projectilesCount();
  // With a stock of one, the first throw would also be the last, and keeping the spear between
  // throws would go untested.
  ASSERT_GT(stock, 1);
  for (int thrown = 1; thrown <= stock; ++thrown) {
    // Checked before each throw: with a stock of 3, the spear must still be held at the start of
    // the third, and the bow comes back after it.
    EXPECT_EQ(player->currentWeaponType, DaderedOdidaWeaponType::Spear) << "throw " << thrown;
    GiveTurn();
    PressAndDraw();
    Lift();
    EXPECT_EQ(spear.projectilesCount(), stock - thrown);
    host.RunSeconds(5);
  }
  EXPECT_EQ(player->currentWeaponType, DaderedOdidaWeaponType::Bow);
  EXPECT_EQ(player->currentWeaponIndex, 0);
}

TEST_F(PlayerTest, ThePlayersDeathEndsTheMatchAsALoss) {
  for (BodyPartHit* part : player->characterInGameCurr->gameObject().GetComponentsInChildren<BodyPartHit>()) {
    // One hit worth the full health on the first part found is enough. If no part were found,
    // gameOvers would stay 0 and the test would fail.
    part->TakeHit({0, 0, -1}, player->maxHealth);
    break;
  }
  EXPECT_EQ(match.gameOvers, 1);
  EXPECT_FALSE(match.playerWon);
}

// --- tuning hooks -----------------------------------------------------------------------------

TEST_F(PlayerTest, TuningHooksTakeNumbersAndIgnoreOtherText) {
  player->SetRotationSpeed("12");
  player->SetSmoothTime("0.25");
  player->SetDeadZone("0.3");
  EXPECT_EQ(player->rotationSpeed, 12);
  EXPECT_FLOAT_EQ(player->smoothTime, 0.25f);
  EXPECT_FLOAT_EQ(player->deadZone, 0.3f);
  player->SetRotationSpeed("7.5");  // the speed is a whole number
  player->SetSmoothTime("fast");
  player->SetDeadZone("");
  // The earlier values must survive. A result of 12 and not 7 shows that "7.5" is refused whole
  // and not cut at the point.
  EXPECT_EQ(player->rotationSpeed, 12);
  EXPECT_FLOAT_EQ(player->smoothTime, 0.25f);
  EXPECT_FLOAT_EQ(player->deadZone, 0.3f);
}

}  // namespace
}  // namespace clash_player_test
