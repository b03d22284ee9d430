// Every clip of the game, synthesised at start from its recipe and mastered alike: DC removed,
// one-shots faded in and out so they never click, peaks normalised (effects at -3 dBFS, music
// and ambience lower so they sit under the effects). Synthesis is deterministic: the same
// bytes on every run. Clip names are those of SoundNames.h.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"

namespace engine {

// The mastered clip of this name; null for a name that SoundNames does not list.
platform::AudioClipPtr SynthesizeSound(std::string_view name);

// Every clip of SoundNames::kAllSounds, in its order. Recipes run on a few worker threads.
std::vector<platform::AudioClipPtr> SynthesizeAllSounds();

// Adds every clip to the library under its name.
void SynthesizeGameSounds(platform::AudioClipLibrary& library);

// The library's clip of this name, or one synthesised now and added, when the host did not make
// the whole bank; null for a name that SoundNames does not list.
platform::AudioClipPtr FindOrSynthesizeSound(platform::AudioClipLibrary& library, std::string_view name);

}  // namespace engine
