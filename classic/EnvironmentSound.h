// The ambience of a classic environment. At start its sound player becomes the process-wide
// environment sound, which the classic screens mute when a level is won, lost or its tutorial
// ends.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class EnvironmentSound final : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> _audioSource;

  // Mutes the registered environment sound, if there is one.
  static void MuteAudioSource() {
    if (current_) current_->SetMute(true);
  }

 protected:
  void Start() override { current_ = _audioSource; }

 private:
  // The registration reads as none once its scene is gone.
  static inline platform::Ref<platform::AudioSource> current_;
};
