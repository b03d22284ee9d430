/*
 * Plays an archer's turn as a chain of timed coroutines. TryToShoot picks a weapon and starts
 * AimAndShoot, which waits for the draw, writes the pitch into currentRotation and, after a second
 * wait, calls Shoot. Shoot fires the weapon and starts LowerWeapon, which waits once more before
 * it runs the base class's Shoot and clears the pitch. RotateSpine copies the same pitch to the
 * aim pivot while the archer can shoot. A death is reported to the match installed in the world.
 */
#include "content/demo/DuelArcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "clash/aim/LaunchSolution.h"
#include "clash/archer/BodyPartHit.h"
#include "clash/character/CharacterInGameData.h"
#include "clash/match/ClashMatch.h"
#include "clash/weapons/ArcheryWeapon.h"
#include "content/clash/characters/HumanoidRig.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"

namespace content {

using platform::Vec3;

namespace {

constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

// Steps through the weapon types turn by turn and picks at random among the weapons of that type.
// A type without weapons falls back to the first one in the arsenal, so the arsenal must not be
// empty; TryToShoot checks that. The returned reference points into the arsenal.
const ArcheryWeaponInfo& DuelArcher::NextWeapon() {
  const auto type = static_cast<DaderedOdidaWeaponType>(turn_++ % kWeaponTypes);
  std::vector<const ArcheryWeaponInfo*> choices;
  for (const ArcheryWeaponInfo& info : arsenal) {
    if (info.weaponType == type) choices.push_back(&info);
  }
  if (choices.empty()) return arsenal.front();
  return *choices[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(choices.size())))];
}

void DuelArcher::TryToShoot() {
  if (currentState == ArcherState::Dead || arsenal.empty()) return;
  OnWeaponUpdated(NextWeapon());
  daderedOdidaWeaponType = currentWeaponType;
  BaseArcher::TryToShoot();
  ShowTurnToast(true);
  StartCoroutine(AimAndShoot());
}

void DuelArcher::SetDrawing(bool drawing) {
  SetLayerWeight(combatLayer, drawing ? 1.0f : 0.0f);
  if (platform::Animator* animator = m_Animator.get()) animator->SetBool(clash::animation::kIsDraw, drawing);
}

// Gives 0 for about 45% of the shots; the rest are turned 2 to 7 degrees off the solved angle, up
// or down with equal chance.
float DuelArcher::Spread() {
  platform::Random& random = world().random();
  if (random.Range(0.0f, 1.0f) <= kExactShare) return 0;
  const float spread = random.Range(kMinSpread, kMaxSpread);
  return random.Range(0.0f, 1.0f) < 0.5f ? -spread : spread;
}

platform::Routine DuelArcher::AimAndShoot() {
  SetDrawing(true);
  PlayAudio(0);
  co_await platform::WaitForSeconds{kDrawSeconds};
  platform::Transform* spawn = CurrentSpawnPoint();
  if (spawn && aimTarget) {
    const Vec3 to = aimTarget->position() + Vec3(0, kAimHeight, 0) - spawn->position();
    const float distance = glm::length(HorizontalProjection(to));
    const float gravity = glm::length(world().Get<platform::Physics>().gravity());
    const float angle = LaunchAngleRaisingSpeed(shootPower, distance, to.y, gravity);
    // Negative pitch raises the aim: a solved angle of 0.2 radians with a spread of 3 gives
    // -(11.46 + 3) = -14.46 degrees.
    currentRotation.y = -(angle * kRadiansToDegrees + Spread());
  }
  ShowTurnToast(false);
  co_await platform::WaitForSeconds{kAimSeconds};
  Shoot();
}

void DuelArcher::RotateSpine() {
  BaseArcher::RotateSpine();
  // The spear and the axe leave the hand along the pivot: pitch it for them as well.
  if (!canShoot || !aimRotation) return;
  platform::Transform& pivot = aimRotation->transform();
  const Vec3 euler = pivot.localEulerAngles();
  pivot.SetLocalRotation(platform::math::Euler(currentRotation.y, euler.y, euler.z));
}

void DuelArcher::Shoot() {
  if (!canShoot) return;
  if (platform::VirtualCamera* view = characterCam.get()) view->SetEnabled(false);
  PlayAudio(1);
  if (platform::Animator* animator = m_Animator.get()) animator->SetTrigger(clash::animation::kShoot);
  ArcheryWeapon* weapon = playerWeapon.get();
  platform::Transform* spawn = CurrentSpawnPoint();
  if (weapon && spawn) {
    // A shot that may end the match is worth seeing slowly.
    const bool decisive = isPlayer && opponent && opponent->currentHealth <= weapon->damageValue;
    weapon->Shoot(*spawn, shootPower, decisive, isPlayer);
  }
  StartCoroutine(LowerWeapon());
}

platform::Routine DuelArcher::LowerWeapon() {
  co_await platform::WaitForSeconds{kLowerSeconds};
  // The base version is named outright, because a plain Shoot() would dispatch to the override
  // above and fire again.
  BaseArcher::Shoot();
  currentRotation.y = 0;
  SetDrawing(false);
  if (CharacterInGameData* model = characterInGameCurr.get()) model->OnTryToShoot(false);
}

void DuelArcher::OnBodyPartHit(BodyPartHit& hitPart, const Vec3& hitDirection, float damageValue) {
  // Read before the base call, which may change the state; the health logged below is read after
  // it.
  const bool accepted = currentState != ArcherState::Hit && currentState != ArcherState::Dead;
  BaseArcher::OnBodyPartHit(hitPart, hitDirection, damageValue);
  if (!accepted) return;
  const std::string weapon = opponent ? opponent->currentWeaponInfo.displayName : std::string("?");
  world().log().Write("duel: " + gameObject().name() + " hit on " + hitPart.gameObject().name() + " by " + weapon +
                      " at " + std::to_string(world().time().unscaledTime) + " s, health " +
                      std::to_string(static_cast<int>(currentHealth)));
}

void DuelArcher::ArcherDead() {
  // The player's death reports false, the rival's true.
  if (ClashMatch* match = ClashMatch::Of(world())) match->GameOver(!isPlayer);
}

}  // namespace content
