// Sets a world up for sound: the clip library, the listener and the audio system over `device`.
#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/runtime/World.h"

namespace engine {

AudioSystem& InstallAudio(platform::World& world, std::unique_ptr<AudioDevice> device, int maxVoices = 64);

// Audio for headless runs; the returned device, asked to mix, shows what each frame would sound like.
NullAudioDevice& InstallHeadlessAudio(platform::World& world, int sampleRate = 48000);

}  // namespace engine
