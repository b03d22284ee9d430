/*
 * Runs an enemy through idle, alert and dead, in that order and never back. Each of the first two
 * states has its own coroutine, Patrol and Shooting, whose loop lasts only while currentState
 * matches. Activate moves the enemy from the first to the second, and Die, called by a player's
 * arrow, ends the shooting and hides the body after a delay. An arrow is taken from the pool at
 * the draw and held in shootingArrow until it is shot.
 */
#include "fieldshooter/NPCShooter.h"

#include "core/pool/ObjectPooler.h"
#include "fieldshooter/Arrow.h"
#include "fieldshooter/Playable2.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/World.h"

using platform::Vec3;

void NPCShooter::OnEnable() {
  if (patrolling) patrol_ = StartCoroutine(Patrol());
}

platform::Routine NPCShooter::Patrol() {
  Vec3 target = patrolPointA;
  while (currentState == NPCState::Idle) {
    const Vec3 offset = target - transform().position();
    if (glm::length(offset) > kArrivedDistance) {
      const float deltaTime = world().time().deltaTime;
      // MoveTowards stops at the target, so a long frame cannot carry the enemy past it.
      transform().SetPosition(platform::math::MoveTowards(transform().position(), target, patrolSpeed * deltaTime));
      transform().SetRotation(platform::math::Slerp(
          transform().rotation(), platform::math::LookRotation(glm::normalize(offset)), deltaTime * kTurnRate));
      co_await platform::NextFrame{};
    } else {
      co_await platform::WaitForSeconds{waitAtPoint};
      // The exact comparison works because target is a plain copy of one of the two points.
      target = target == patrolPointA ? patrolPointB : patrolPointA;
    }
  }
}

void NPCShooter::Activate(int index, Playable2& controller) {
  // Only an idle enemy can be alerted, so a repeated call neither changes the index nor starts a
  // second shooting loop.
  if (currentState != NPCState::Idle) return;
  npcIndex = index;
  playableManager = controller;
  // Cleared so that enabling the object again does not restart the patrol.
  patrolling = false;
  // Ends the patrol at once, even in the middle of its wait at a point.
  StopCoroutine(patrol_);
  currentState = NPCState::Alert;
  if (platform::Animator* body = animator.get()) body->SetTrigger(kAlertTrigger);
  FacePlayer();
  shooting_ = StartCoroutine(Shooting());
}

void NPCShooter::FacePlayer() {
  if (!playerTarget) return;
  Vec3 toPlayer = playerTarget->position() - transform().position();
  // Dropping the height difference turns the enemy about the vertical axis only, without leaning
  // towards a higher or lower player.
  toPlayer.y = 0;
  if (glm::length(toPlayer) < 1e-5f) return;
  transform().SetRotation(platform::math::LookRotation(glm::normalize(toPlayer)));
}

platform::Routine NPCShooter::Shooting() {
  co_await platform::WaitForSeconds{world().random().Range(shootDelayMin, shootDelayMax)};
  while (currentState == NPCState::Alert) {
    ObjectPooler* pooler = objectPooler.get();
    // When no arrow can be had, the animation and the waits still run and the next round tries
    // again.
    platform::GameObject* pooled = pooler && arrowSpawnPoint ? pooler->GetPooledObject() : nullptr;
    if (pooled) {
      // The arrow rides on the spawn point during the draw, until ShootArc detaches it.
      pooled->transform().SetParent(arrowSpawnPoint, false);
      pooled->transform().SetLocalPosition({0, 0, 0});
      pooled->transform().SetLocalRotation(platform::math::Identity());
      pooled->SetActive(true);
      shootingArrow = pooled->GetComponent<Arrow>();
      if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(drawArrow);
    }
    if (platform::Animator* body = animator.get()) body->SetTrigger(kShootTrigger);
    co_await platform::WaitForSeconds{kDrawSeconds};
    ShootAtPlayer();
    co_await platform::WaitForSeconds{world().random().Range(shootIntervalMin, shootIntervalMax)};
  }
}

void NPCShooter::ShootAtPlayer() {
  Arrow* arrow = shootingArrow.get();
  if (!arrow || !playerTarget || !arrowSpawnPoint) return;
  platform::Random& random = world().random();
  const float r = aimRandomRange;
  // Sideways the aim strays by up to r either way, but the height is always raised by r to r + 1:
  // with r at 0.5, by 0.5 to 1.5.
  const Vec3 aim = playerTarget->position() + Vec3(random.Range(-r, r), random.Range(r, r + 1), random.Range(-r, r));
  arrow->transform().LookAt(aim);
  // The null shooter marks this as an enemy's arrow, so it gets no follow camera.
  arrow->ShootArc(arrowSpawnPoint->position(), aim, nullptr);
  if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(shootArrow);
  // Forgotten once shot, so a later round without a new arrow cannot fire this one again in
  // flight.
  shootingArrow = nullptr;
}

void NPCShooter::Die(Arrow& arrow) {
  // A second arrow in the same body must not count as another kill.
  if (currentState == NPCState::Dead) return;
  if (platform::GameObject* indicator = indicatorArrow.get()) indicator->SetActive(false);
  if (Playable2* game = playableManager.get()) game->RefreshKillsProgress(npcIndex);
  // The arrow stays stuck in the body and moves with it as it falls.
  if (armature) arrow.transform().SetParent(armature);
  currentState = NPCState::Dead;
  if (platform::Animator* body = animator.get()) body->SetTrigger(kDieTrigger);
  // Stops a draw in progress too, so a dead enemy releases no arrow.
  StopCoroutine(shooting_);
  StartCoroutine(HideLater());
}

platform::Routine NPCShooter::HideLater() {
  co_await platform::WaitForSeconds{kHideAfterDeath};
  gameObject().SetActive(false);
}
