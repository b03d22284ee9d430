// The ambience of a classic environment. At start its sound player becomes the run's environment
// sound, which the classic screens mute when a level is won, lost or its tutorial ends.
#pragma once

#include "classic/ClassicRunState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class EnvironmentSound final : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> _audioSource;

  // Mutes the registered environment sound, if there is one.
  static void MuteAudioSource() {
    if (platform::AudioSource* current = ClassicRunState::Current().environmentSound.get()) current->SetMute(true);
  }

 protected:
  void Start() override { ClassicRunState::Current().environmentSound = _audioSource; }
};
