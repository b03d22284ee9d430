// The game's sound bank: every clip it synthesises at start, under the names of SoundNames.h,
// with its recipe and level (effects at -3 dBFS, music and ambience lower so they sit under the
// effects).
#pragma once

#include "platform/audio/SoundBank.h"

namespace content {

const platform::SoundBank& GameSounds();

}  // namespace content
