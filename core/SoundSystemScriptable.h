// The game's shared sounds, played once on a caller's sound player by their SoundType.
#pragma once

#include "core/SoundType.h"
#include "platform/audio/AudioSource.h"

struct SoundSystemScriptable {
  platform::AudioClipPtr gameBGSound;
  platform::AudioClipPtr gameBGMusic;
  platform::AudioClipPtr hitTargetSound;
  platform::AudioClipPtr drawBowSound;
  platform::AudioClipPtr releaseBowSound;
  platform::AudioClipPtr buttonSound;

  // Values outside the six sounds play nothing.
  void PlaySound(platform::AudioSource& source, SoundType type) const {
    if (const platform::AudioClipPtr* clip = ClipOf(type); clip && *clip) source.PlayOneShot(*clip);
  }

 private:
  const platform::AudioClipPtr* ClipOf(SoundType type) const {
    switch (type) {
      case SoundType::Button: return &buttonSound;
      case SoundType::HitTarget: return &hitTargetSound;
      case SoundType::DrawBowSound: return &drawBowSound;
      case SoundType::releaseSound: return &releaseBowSound;
      case SoundType::BGSound: return &gameBGSound;
      case SoundType::BGMusic: return &gameBGMusic;
    }
    return nullptr;
  }
};
