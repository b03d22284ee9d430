/*
 * Relays the archer's calls to the ragdoll and the ready event to its listeners; without a ragdoll
 * both ragdoll calls do nothing.
 */
#include "clash/character/CharacterInGameData.h"

#include "clash/ragdoll/RagdollBehavior.h"

void CharacterInGameData::OnReadyToShoot() { ReadyToShoot.Invoke(true); }

void CharacterInGameData::OnTryToShoot(bool status) {
  // Inverted: a status of true passes false.
  if (RagdollBehavior* ragdoll = ragdollBehavior.get()) ragdoll->SetRigidbodyColliders(!status);
}

void CharacterInGameData::OnRagdollHit(const platform::Vec3& force, platform::Rigidbody& hitBody, bool shouldGetUp) {
  if (RagdollBehavior* ragdoll = ragdollBehavior.get()) ragdoll->TriggerRagdoll(force, hitBody, shouldGetUp);
}
