/*
 * Mutes the given sources according to two stored switches. It only ever mutes, so a switch that
 * is on leaves its sources as they were.
 */
#include "core/StoredAudioSwitches.h"

#include "core/StringsScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace {
void MuteAll(std::span<const platform::Ref<platform::AudioSource>> sources) {
  for (const platform::Ref<platform::AudioSource>& source : sources) {
    if (platform::AudioSource* s = source.get()) s->SetMute(true);
  }
}
}  // namespace

void ApplyStoredAudioSwitches(platform::World& world, std::span<const platform::Ref<platform::AudioSource>> music,
                              std::span<const platform::Ref<platform::AudioSource>> sounds) {
  const auto& store = world.Get<platform::KeyValueStore>();
  // A missing key counts as on; 0 or less means off.
  if (store.GetInt(StringsScript::GameMusic, 1) <= 0) MuteAll(music);
  if (store.GetInt(StringsScript::GameSound, 1) <= 0) {
    MuteAll(sounds);
    // The listener is optional: a world without one still gets its sources muted.
    if (auto* listener = world.TryGet<platform::AudioListener>()) listener->SetVolume(0);
  }
}
