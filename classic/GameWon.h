// On the win screen: its fanfare sounds a moment after the screen first appears.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class GameWon final : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr audioClip;

 protected:
  void Start() override { StartCoroutine(PlayFanfare()); }

 private:
  platform::Routine PlayFanfare() {
    co_await platform::WaitForSeconds{1.5f};
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
  }
};
