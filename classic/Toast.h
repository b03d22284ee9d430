// The score toast's own animation: each time the toast object is shown it pops in with its
// sound, stays a moment and hides itself again (DeActiveToast, the end of the animation).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace platform {
class AudioSource;
}

class Toast final : public platform::Component {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kShowSeconds = 1.2f;

  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _toastAudio;

  void DeActiveToast();

 protected:
  void OnEnable() override;

 private:
  platform::Routine HideAfterShowing();
};
