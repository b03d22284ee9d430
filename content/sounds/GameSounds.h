// The game's sound bank: every clip it synthesises, under the names of SoundNames.h, with its
// recipe, level (effects at -3 dBFS, music and ambience lower so they sit under the effects) and
// the length the recipe renders.
#pragma once

#include "platform/audio/SoundBank.h"

namespace content {

const platform::SoundBank& GameSounds();

}  // namespace content
