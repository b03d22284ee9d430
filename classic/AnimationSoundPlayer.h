// The creak of a bow model being drawn: the draw animation calls PlayPullSound.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class AudioSource;
}

class AnimationSoundPlayer final : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr audioClip;

  void PlayPullSound();
};
