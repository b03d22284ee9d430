// Archers on the real engine: damage, death and the health bar, the fall and the stand-up that
// hands the turn on on real time, hits that must deal nothing, a shot that cannot strike its own
// shooter, a projectile stuck in a body, and loading weapons.
#include "ArcherFixture.h"
#include "clash/weapons/ArcheryBow.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

namespace clash_fight_test {
namespace {

using State = BaseArcher::ArcherState;

// One blow against a given starting health. The fill is the share of full health: 35 - 34 leaves 1
// of 100, hence 0.01.
struct DamageCase {
  const char* name;
  float health;
  float damage;
  bool dies;
  float fill;
};

class DamageTest : public ArcherTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTest, HealthNeverShowsBelowZeroAndExactlyRemainingHealthKills) {
  const DamageCase& c = GetParam();
  // Health is written directly, so the bar is out of date until the blow refreshes it.
  target->currentHealth = c.health;
  StrikeChest(*target, c.damage);
  EXPECT_EQ(target->currentState == State::Dead, c.dies);
  EXPECT_GE(target->currentHealth, 0);
  EXPECT_FLOAT_EQ(target->healthBarFill->fillAmount(), c.fill);
  // Health is clamped at zero: 10 - 34 would be -24 but must be stored as 0. Exactly 0 already
  // counts as dead, as the 34 against 34 case shows.
  EXPECT_EQ(target->currentHealth, std::max(0.0f, c.health - c.damage));
}

INSTANTIATE_TEST_SUITE_P(Hits, DamageTest,
                         ::testing::Values(DamageCase{"Survives", 35, 34, false, 0.01f},
                                           DamageCase{"ExactlyRemaining", 34, 34, true, 0},
                                           DamageCase{"Overkill", 10, 34, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ArcherTest, AHitArcherFallsStandsUpAndHandsTheTurnOnOnceAfterFourRealSeconds) {
  // 20 of 100 is survivable, so this gives the Hit state and a ragdoll that will stand up again.
  StrikeChest(*target, 20);
  EXPECT_EQ(target->currentState, State::Hit);
  EXPECT_TRUE(target->isRagdollReset);
  // The animator must be off while physics moves the bones.
  EXPECT_FALSE(target->m_Animator->enabled());
  EXPECT_TRUE(target->characterHitCam->enabled());
  // Slow motion stretches the ragdoll's timers but not the archer's stand-up routine.
  world.time().timeScale = 0.25f;
  // At a quarter speed 3.9 real seconds are just under 1 s of game time. A routine running on game
  // time would be far from done at the next check, so the steps to 3.9 and then 4.1 s pin the
  // hand-over to four real seconds.
  host.RunSeconds(3.9);
  EXPECT_EQ(match.turnsHandedOn, 0);
  host.RunSeconds(0.2);
  EXPECT_EQ(match.turnsHandedOn, 1);
  EXPECT_EQ(target->currentState, State::Idle);
  EXPECT_FALSE(target->isRagdollReset);
  EXPECT_FALSE(target->characterHitCam->enabled());
  // The stand-up routine itself puts the time scale back to normal.
  EXPECT_EQ(world.time().timeScale, 1.0f);
  // Another full four seconds give a repeated hand-over time to show, and let the ragdoll, which
  // was slowed down, finish standing up.
  host.RunSeconds(4);
  EXPECT_EQ(match.turnsHandedOn, 1);
  EXPECT_EQ(Ragdoll(*target).currentState(), RagdollBehavior::RagdollState::Idle) << "stood up";
}

TEST_F(ArcherTest, ALethalHitStaysDownAndNeverHandsTheTurnOn) {
  // Lowered below the 34 of the blow, so that a single hit kills.
  target->currentHealth = 20;
  const Vec3 chestBefore = ChestPart(*target).transform().position();
  StrikeChest(*target, 34);
  ASSERT_EQ(target->currentState, State::Dead);
  EXPECT_FALSE(target->canShoot);
  // Twice the time after which a surviving archer hands the turn on.
  host.RunSeconds(8);
  EXPECT_EQ(match.turnsHandedOn, 0);
  EXPECT_EQ(target->currentState, State::Dead);
  EXPECT_FALSE(target->m_Animator->enabled()) << "still a ragdoll";
  EXPECT_LT(ChestPart(*target).transform().position().y, chestBefore.y - 0.6f) << "lying on the ground";
  // Idle does not mean upright here: a ragdoll that is not to stand up reports Idle as well. The
  // disabled animator and the lowered chest are what prove that it is still down.
  EXPECT_EQ(Ragdoll(*target).currentState(), RagdollBehavior::RagdollState::Idle) << "no stand-up started";
}

// The first blow puts the target in the state under test: 20 leaves it down but alive, 150 exceeds
// its full health and kills it.
struct IgnoredHitCase {
  const char* name;
  float firstDamage;
};

class IgnoredHitTest : public ArcherTest, public ::testing::WithParamInterface<IgnoredHitCase> {};

TEST_P(IgnoredHitTest, HitsWhileDownOrDeadDealNothing) {
  StrikeChest(*target, GetParam().firstDamage);
  // Taken after the first blow, so the comparison at the end covers only the later hits.
  const float health = target->currentHealth;
  const State state = target->currentState;
  host.RunSeconds(0.5);
  // Three more hits follow: a direct one at 0.5 s, a thrown projectile, and a direct one at 2.5 s.
  // All fall before the four-second mark, when a living target would be Idle again and could be
  // hurt.
  StrikeChest(*target, 30);
  ThrowAt(Chest(*shooter) + Vec3(0, 0, 1), Chest(*target));
  host.RunSeconds(2);
  StrikeChest(*target, 30);
  EXPECT_EQ(target->currentHealth, health);
  EXPECT_EQ(target->currentState, state);
}

INSTANTIATE_TEST_SUITE_P(States, IgnoredHitTest,
                         ::testing::Values(IgnoredHitCase{"Down", 20}, IgnoredHitCase{"Dead", 150}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ArcherTest, AStuckProjectileDealsItsDamageOnceAndStaysThroughAReload) {
  // Starts the shooter's turn, which switches its own body colliders off before the arrow is
  // thrown.
  shooter->TryToShoot();
  // Launched one unit in front of the shooter's chest: from z = -5 to the target at z = 6.
  Projectile& arrow = ThrowAt(Chest(*shooter) + Vec3(0, 0, 1), Chest(*target));
  ASSERT_TRUE(host.RunUntil([&] { return !arrow.isFlying; }, 5));
  const float damage = static_cast<float>(Weapon(DaderedOdidaWeaponType::Bow).info.damageInfo);
  // The arrow may touch more than one body collider on its way in, and a second hit would take the
  // damage twice.
  EXPECT_EQ(target->currentHealth, target->maxHealth - damage) << "two body colliders, one hit";
  EXPECT_EQ(target->currentState, State::Hit);
  ASSERT_TRUE(arrow.isHit);
  Transform* bone = arrow.transform().parent();
  ASSERT_NE(bone, nullptr);
  EXPECT_NE(bone->gameObject().GetComponent<BodyPartHit>(), nullptr) << "stuck in a body part";

  host.RunSeconds(1);
  // The position relative to the bone is compared, since the bone itself keeps moving with the
  // ragdoll.
  const Vec3 local = arrow.transform().localPosition();
  // The thrown arrow came from the shooter's pool, and loading another weapon refills that pool. A
  // projectile stuck in a body has to survive this, still active and on the same bone.
  shooter->LoadCurrentWeapon(Weapon(DaderedOdidaWeaponType::Spear).info);
  host.RunSeconds(1);
  EXPECT_TRUE(arrow.gameObject().activeSelf());
  EXPECT_EQ(arrow.transform().parent(), bone);
  EXPECT_EQ(arrow.transform().localPosition(), local);
  EXPECT_EQ(match.turnsHandedOn, 0) << "the struck archer hands the turn on when it stands";
  // Two seconds have passed since the hit, so three more go past the four-second mark.
  host.RunSeconds(3);
  EXPECT_EQ(match.turnsHandedOn, 1);
}

TEST_F(ArcherTest, AProjectileLaunchedInsideItsShooterCannotStrikeIt) {
  shooter->TryToShoot();
  host.RunFrames(1);
  // Starts 0.3 behind the shooter's chest and flies forward, so its path leads straight through
  // the shooter's own body.
  Projectile& arrow = ThrowAt(Chest(*shooter) - Vec3(0, 0, 0.3f), Chest(*target));
  ASSERT_TRUE(host.RunUntil([&] { return !arrow.isFlying; }, 5));
  EXPECT_EQ(shooter->currentHealth, shooter->maxHealth);
  // A hit on itself would have changed this state to Hit or Dead.
  EXPECT_EQ(shooter->currentState, State::Shoot);
  EXPECT_LT(target->currentHealth, target->maxHealth) << "it flew on to the other archer";
}

TEST_F(ArcherTest, TheShootersBodyIsOffOnlyDuringItsOwnTurn) {
  // True only if every body's collider is on; one disabled collider is enough for false.
  auto collidersOn = [](BaseArcher& archer) {
    for (Rigidbody* body : archer.characterInGameCurr->ragdollBehavior->ragdollRigidbodies()) {
      if (!body->GetComponent<Collider>()->enabled()) return false;
    }
    return true;
  };
  EXPECT_TRUE(collidersOn(*shooter));
  shooter->TryToShoot();
  EXPECT_FALSE(collidersOn(*shooter));
  EXPECT_TRUE(collidersOn(*target));
  EXPECT_EQ(shooter->currentState, State::Shoot);
  // The colliders go off in the same call that lets the archer shoot, with no frame run in
  // between.
  EXPECT_TRUE(shooter->canShoot);
}

TEST_F(ArcherTest, LoadingAWeaponCachesItsObjectAndSetsItsLayers) {
  const ArcheryWeaponInfo& bow = Weapon(DaderedOdidaWeaponType::Bow).info;
  const ArcheryWeaponInfo& axe = Weapon(DaderedOdidaWeaponType::Axe).info;
  // Kept to check later that the very same object comes back, not an equal copy.
  ArcheryWeapon* firstBow = shooter->playerWeapon.get();
  ASSERT_NE(firstBow, nullptr);
  EXPECT_EQ(shooter->combatLayer, 2);
  EXPECT_EQ(shooter->defaultLayer, 3);

  shooter->OnWeaponUpdated(axe);
  EXPECT_FALSE(firstBow->gameObject().activeSelf()) << "the bow is put away";
  // The layers follow the weapon type: the bow uses 2 and 3, the axe 6 and 7. The holding layer of
  // the old weapon must drop to weight 0, or both poses would be mixed.
  EXPECT_EQ(shooter->combatLayer, 6);
  EXPECT_EQ(shooter->defaultLayer, 7);
  EXPECT_EQ(shooter->m_Animator->GetLayerWeight(7), 1);
  EXPECT_EQ(shooter->m_Animator->GetLayerWeight(3), 0);
  EXPECT_EQ(shooter->CurrentSpawnPoint(), &shooter->trajectoryPoint[2]->transform());
  EXPECT_EQ(shooter->objectPooler->pool[0]->name(), "Projectile_" + axe.displayName) << "the pool holds axes now";

  // Passing true includes inactive objects, so the bow that was put away is counted too.
  const std::size_t objects = shooter->gameObject().GetComponentsInChildren<ArcheryWeapon>(true).size();
  // The bow is loaded twice: first as a switch back from the axe, then while it is already in
  // hand. Neither may create another weapon object.
  shooter->OnWeaponUpdated(bow);
  shooter->LoadCurrentWeapon(bow);
  EXPECT_EQ(shooter->playerWeapon.get(), firstBow) << "the cached bow comes back";
  EXPECT_TRUE(firstBow->gameObject().activeSelf());
  EXPECT_EQ(shooter->gameObject().GetComponentsInChildren<ArcheryWeapon>(true).size(), objects);
  // The cast is unchecked and relies on the first weapon being the bow loaded by the fixture.
  EXPECT_TRUE(static_cast<ArcheryBow*>(firstBow)->dummyArrow->activeSelf()) << "an arrow nocked again";
}

TEST_F(ArcherTest, AMissingWeaponTemplateLogsItsPathAndKeepsThePreviousWeapon) {
  // Capturing starts before the load so that the message is caught.
  testsupport::LogCapture log(world);
  // A copy, so the shared weapon data stays untouched. It keeps the spear's type: had the load
  // changed anything before noticing the missing template, the type would read Spear and the layer
  // 4 instead of Bow and 2.
  ArcheryWeaponInfo missing = Weapon(DaderedOdidaWeaponType::Spear).info;
  missing.itemID = 7;
  missing.weaponAssetPath = "clash/weapons/nowhere";
  ArcheryWeapon* before = shooter->playerWeapon.get();
  shooter->LoadCurrentWeapon(missing);
  EXPECT_TRUE(log.Contains("clash/weapons/nowhere"));
  EXPECT_EQ(shooter->playerWeapon.get(), before);
  EXPECT_EQ(shooter->currentWeaponType, DaderedOdidaWeaponType::Bow);
  EXPECT_EQ(shooter->combatLayer, 2);
  EXPECT_TRUE(before->gameObject().activeSelf());
}

}  // namespace
}  // namespace clash_fight_test
