/*
 * Turns one arrow hit into animation, camera, blink and impact responses. Hit does the immediate
 * part and starts coroutines for what must wait, so it returns before the arrow camera goes off.
 * Two fields carry state across that gap: savedTime passes from FreezeMotion to ResumeMotion, and
 * currentAnim passes from OnHitAnimation to ArrowCameraOff. Those last two methods are virtual, so
 * a subclass can answer a hit differently without changing Hit.
 */
#include "classic/Target.h"

#include "classic/Arrow.h"
#include "classic/ImpactEffect.h"
#include "classic/PingPong.h"
#include "platform/runtime/World.h"

namespace {

// The hit blink: the ring flashes white kBlinkRate times a second, then fades out.
constexpr float kBlinkSeconds = 0.85f;
constexpr float kBlinkRate = 7;
constexpr float kBlinkFadeSeconds = 0.25f;

}  // namespace

void Target::Hit(platform::GameObject* cameraObject, platform::Transform& arrowTransform, VadazizEvuvod::Arrow& arrow) {
  if (_animation) _animation->SetEnabled(true);
  OnHitAnimation();
  StartCoroutine(ArrowCameraOff(arrow.cameraHold.target, cameraObject));
  if (arrowParent) arrowTransform.SetParent(&arrowParent->transform(), true);
  if (canBlink) StartBlink();
  if (!canShowImpact) return;
  ImpactEffect::Pick(itemType, arrow, impactObj, false, FruitType::Carambole);
  ImpactEffect::Show(impactObj, arrow, true);
}

// The flags are tested in order, so a final target plays "Target2" even when canStopAndPlay is
// set. A stop-and-play target plays nothing here, which leaves its frozen state for ArrowCameraOff
// to resume.
void Target::OnHitAnimation() {
  if (isStaticTarget || !_animation) return;
  if (isFinalTarget) {
    _animation->Play("Target2");
    return;
  }
  if (canStopAndPlay) return;
  // The hit clip itself is not recorded, or ArrowCameraOff would replay it instead of going back
  // to the idle one.
  if (const platform::AnimationClip* idle = _animation->clip(); idle && idle->name() != animName) {
    currentAnim = idle->name();
  }
  _animation->Play(animName);
}

void Target::StopAnim(bool canStop) {
  if (!canStop || isStaticTarget || isFinalTarget) return;
  FreezeMotion();
}

void Target::FreezeMotion() {
  if (!canStopAndPlay || !_animation) return;
  platform::AnimationState* state = _animation->GetState(animToStopAndPlay);
  if (!state) return;
  savedTime = state->time();
  state->SetSpeed(0);
}

// Callers must have checked _animation, since it is used here without a test.
void Target::ResumeMotion() {
  platform::AnimationState* state = _animation->GetState(animToStopAndPlay);
  if (!state) return;
  state->SetTime(savedTime);
  state->SetSpeed(1);
}

platform::Routine Target::ArrowCameraOff(float delay, platform::Ref<platform::GameObject> cameraObject) {
  co_await platform::WaitForSeconds{delay};
  if (cameraObject) cameraObject->SetActive(false);
  if (!_animation) co_return;
  if (canStopAndPlay) {
    ResumeMotion();
  } else if (!currentAnim.empty()) {
    _animation->Play(currentAnim);
  }
}

// A blink already running blocks another one, which could otherwise save the lit materials as the
// originals and leave the target lit.
void Target::StartBlink() {
  if (!meshObjectToBlickOnHit || !emissionMaterial || _isBlinking) return;
  StartCoroutine(Blink());
}

platform::Routine Target::Blink() {
  platform::Renderer& renderer = *meshObjectToBlickOnHit;
  const bool wasEnabled = renderer.enabled();
  renderer.SetEnabled(true);
  _isBlinking = true;
  _originalMaterials = useSharedMaterial ? renderer.sharedMaterials() : renderer.materials();
  const platform::Renderer::MaterialList lit(_originalMaterials.size(), emissionMaterial);
  bool showingLit = false;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += world().time().deltaTime;
    const bool lightOn = PingPong(elapsed * frequency, 1) > 0.5f;
    if (lightOn != showingLit) {
      renderer.SetSharedMaterials(lightOn ? lit : _originalMaterials);
      showingLit = lightOn;
    }
    co_await platform::NextFrame{};
  }
  // The loop can end while the target is lit, so the originals go back regardless.
  renderer.SetSharedMaterials(_originalMaterials);
  _isBlinking = false;
  renderer.SetEnabled(wasEnabled);
}

void Target::StartBlinkAnimation() {
  if (!canBlink || !material) return;
  StartCoroutine(BlinkAnimation());
}

platform::Routine Target::BlinkAnimation() {
  material->EnableKeyword(platform::Material::kEmissionKeyword);
  const platform::Color original = material->emissionColor();
  if (meshObjectToBlickOnHit) meshObjectToBlickOnHit->SetEnabled(true);
  for (float elapsed = 0; elapsed < kBlinkSeconds; elapsed += world().time().deltaTime) {
    material->SetColor(platform::Material::kEmissionColor,
                       platform::Lerp(original, platform::Color::White(), PingPong(elapsed * kBlinkRate, 1)));
    co_await platform::NextFrame{};
  }
  // The pulse can stop at any brightness, so the fade starts from the colour reached; 0.125 s into
  // it the colour is halfway to black.
  const platform::Color from = material->emissionColor();
  for (float elapsed = 0; elapsed < kBlinkFadeSeconds; elapsed += world().time().deltaTime) {
    material->SetColor(platform::Material::kEmissionColor,
                       platform::Lerp(from, platform::Color::Black(), elapsed / kBlinkFadeSeconds));
    co_await platform::NextFrame{};
  }
  if (meshObjectToBlickOnHit) meshObjectToBlickOnHit->SetEnabled(false);
  material->DisableKeyword(platform::Material::kEmissionKeyword);
}
