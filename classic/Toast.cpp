/*
 * Runs the whole show-and-hide cycle from OnEnable, so activating the object again replays it.
 */
#include "classic/Toast.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kPopStartScale = 0.4f;
}

void Toast::OnEnable() {
  if (platform::AudioSource* source = _audioSource.get(); source && _toastAudio) source->PlayOneShot(_toastAudio);
  if (platform::Tweens* tweens = world().TryGet<platform::Tweens>()) {
    // The small start scale is set only when a tween service exists to grow it back; without one
    // the toast keeps its size.
    transform().SetLocalScale(platform::Vec3(kPopStartScale));
    tweens->Scale(transform(), 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack);
  }
  StartCoroutine(HideAfterShowing());
}

platform::Routine Toast::HideAfterShowing() {
  co_await platform::WaitForSeconds{kShowSeconds};
  DeActiveToast();
}

void Toast::DeActiveToast() { gameObject().SetActive(false); }
