/*
 * Bursts an object when an arrow strikes it and freezes or resumes its animation around the shot.
 * HandleAnim(true) stops the animation and keeps its time; Smash hides the whole model, frees the
 * pieces and starts AfterSmash, which later calls HandleAnim(false) to go on from that time.
 * savedTime links the two calls.
 */
#include "classic/Breakables.h"

#include "classic/Arrow.h"
#include "classic/ImpactEffect.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Lifts the burst's pieces a little, as if pushed from just below their centre.
constexpr float kBurstUpwardsModifier = 0.1f;

}  // namespace

void Breakables::Start() { _collider = GetComponent<platform::CapsuleCollider>(); }

void Breakables::HandleAnim(bool canHandle) {
  platform::AnimationState* state = canStop && _animation ? _animation->GetState(animToStop) : nullptr;
  if (state && canHandle) {
    savedTime = state->time();
    state->SetSpeed(0);
  } else if (state) {
    state->SetTime(savedTime);
    state->SetSpeed(1);
    _animation->Play(animToStop);
  }
  // Raised on freeze and on resume alike, even with no animation to stop.
  OnSetTarget.Invoke();
}

void Breakables::Smash(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) {
  // Switched off first, so that later physics queries no longer find this object.
  if (_collider) _collider->SetEnabled(false);
  arrow.OnFruitSmashedMechanism();
  StartCoroutine(AfterSmash(cameraObject, arrow.cameraHold.breakable));
  // Without a forceOrigin the pieces are pushed from the arrow's target point.
  Burst(forceOrigin ? forceOrigin->transform().position() : arrow.target);
  if (mesh) mesh->SetActive(false);
  if (audioSource && _hitSound) audioSource->PlayOneShot(_hitSound);
  if (canShowImpact) {
    ImpactEffect::Pick(itemType, arrow, impactObj, true, fruitTypeIs);
    ImpactEffect::Show(impactObj, arrow, false);
  }
  OnBreak.Invoke();
}

platform::Routine Breakables::AfterSmash(platform::Ref<platform::GameObject> cameraObject, float holdSeconds) {
  co_await platform::WaitForSeconds{holdSeconds};
  if (cameraObject) cameraObject->SetActive(false);
  HandleAnim(false);
}

void Breakables::Burst(const platform::Vec3& at) {
  for (const auto& piece : ObjectBreakableParts) {
    if (!piece) continue;
    if (auto* renderer = piece->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(true);
    piece->SetIsKinematic(false);
    piece->AddExplosionForce(hitForce, at, pushRadius, kBurstUpwardsModifier, platform::ForceMode::Impulse);
    // Once detached, a piece no longer moves or hides with the object it came from.
    piece->transform().SetParent(nullptr, true);
  }
}
