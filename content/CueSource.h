// An AudioSource that stays quiet until its owner plays a cue on it: the sound player that scene
// content gives a component which plays its own clips.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"

namespace content {

platform::AudioSource& AddCueSource(platform::GameObject& object);
// One that holds a single cue, `clip` at `volume`.
platform::AudioSource& AddCueSource(platform::GameObject& object, platform::AudioClipPtr clip, float volume);

}  // namespace content
