// The player's stored sound and music switches ("GameSound_Pref", "GameMusic_Pref") applied to a
// scene's own sources as the scene starts, so a switch turned off in an earlier run holds from
// the first note on, before the settings popup has ever been opened. Sound off also silences the
// listener, as the settings switch does, which quiets the sources of every later scene.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

void ApplyStoredAudioSwitches(platform::World& world, std::span<const platform::Ref<platform::AudioSource>> music,
                              std::span<const platform::Ref<platform::AudioSource>> sounds);

// For a scene whose sources start playing on their own (the main menu's music).
class StoredAudioSwitches final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::AudioSource>> musicSources;
  std::vector<platform::Ref<platform::AudioSource>> soundSources;

 protected:
  void Awake() override { ApplyStoredAudioSwitches(world(), musicSources, soundSources); }
};
