// Room and echo effects of the synthesiser. Reverb is a small stereo Schroeder-Moorer network
// (eight damped combs into four all-passes per side, the right side's lines slightly longer
// for width); Echo is a feedback delay whose repeats darken as they fade.
#pragma once

#include <vector>

#include "platform/audio/synth/Sound.h"

namespace platform::synth {

struct ReverbSettings {
  float roomSize = 0.7f;  // 0..1, longer tails as it grows
  float damping = 0.4f;   // 0..1, darker tails as it grows
  float wet = 0.25f;
  float dry = 1.0f;
};

// Makes the sound stereo and adds the room. Render the sound with enough silence at its end
// for the tail (about roomSize * 3 seconds), or fold the tail for a loop.
void AddReverb(Sound& sound, const ReverbSettings& settings);

// Repeats after `delaySeconds`, each `feedback` times the last, mixed in at `wet`. In place,
// per channel; leave room at the end for the repeats.
void AddEcho(Sound& sound, float delaySeconds, float feedback, float wet);

}  // namespace platform::synth
