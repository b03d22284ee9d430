/*
 * Steps through a list one entry at a time. BeginStep shows the current entry and may start a
 * timer, and the timer or an outside call reaches CompletePlayableStep, which hides the entry and
 * begins the next. Aiming runs beside this and doesn't depend on the step.
 */
#include "fieldshooter/PlayableManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

void PlayableManager::Start() { BeginStep(); }

void PlayableManager::BeginStep() {
  if (currentPlayableStep < 0 || currentPlayableStep >= static_cast<int>(playableSteps.size())) return;
  const PlayableStep& step = playableSteps[static_cast<std::size_t>(currentPlayableStep)];
  for (const auto& object : step.stepObjects) {
    if (platform::GameObject* shown = object.get()) shown->SetActive(true);
  }
  if (platform::AudioSource* source = audioSource.get(); source && step.stepAudioClip) {
    source->PlayOneShot(step.stepAudioClip);
  }
  // A timer left over from a step completed by hand would otherwise complete this one early.
  StopCoroutine(autoComplete_);
  if (step.isAutoComplete) autoComplete_ = StartCoroutine(AutoComplete(step.completeTime));
}

platform::Routine PlayableManager::AutoComplete(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  CompletePlayableStep();
}

void PlayableManager::CompletePlayableStep() {
  // Checked before anything is hidden: with three steps, completing index 2 changes nothing.
  if (currentPlayableStep < 0 || currentPlayableStep + 1 >= static_cast<int>(playableSteps.size())) return;
  for (const auto& object : playableSteps[static_cast<std::size_t>(currentPlayableStep)].stepObjects) {
    if (platform::GameObject* shown = object.get()) shown->SetActive(false);
  }
  ++currentPlayableStep;
  BeginStep();
}

void PlayableManager::SetAiming(bool aiming) {
  platform::Camera* camera = aimCamera.get();
  if (!camera) return;
  // The aim camera is active only while aiming, and Update passes drags on only then.
  camera->gameObject().SetActive(aiming);
  if (aiming) {
    aim.Begin(camera->transform());
  } else {
    aim.End();
  }
}

void PlayableManager::Update() {
  platform::Camera* camera = aimCamera.get();
  if (!camera || !aim.isAiming) return;
  const platform::Input& input = world().Get<platform::Input>();
  aim.Update(camera->transform(), {input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")}, input.GetMouseButton(0),
             world().time().deltaTime);
}
