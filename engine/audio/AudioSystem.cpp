/*
 * Starts the device on construction and stops it on destruction.
 */
#include "engine/audio/AudioSystem.h"

namespace engine {

// The mixer is declared before the device, so the rate is read before the pointer is moved.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, const platform::AudioListener& listener,
                         const platform::Time& time, int maxVoices)
    : time_(time), mixer_(device->sampleRate(), listener, maxVoices), device_(std::move(device)) {
  device_->Start(mixer_);
}

AudioSystem::~AudioSystem() { device_->Stop(); }

}  // namespace engine
