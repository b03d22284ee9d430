// The world's sound output: the mixer that sources play into and the device that pulls from it.
// It drives the device once per frame, holds all sound while the application is paused, and
// stops the device before the mixer goes away.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "platform/runtime/WorldSystem.h"
#include "platform/time/Time.h"

namespace engine {

class AudioSystem final : public platform::WorldSystem {
 public:
  AudioSystem(std::unique_ptr<AudioDevice> device, const platform::AudioListener& listener, const platform::Time& time,
              int maxVoices = 64);
  ~AudioSystem() override;

  AudioMixer& mixer() { return mixer_; }

  void OnEndOfFrame() override { device_->OnFrame(time_.unscaledDeltaTime); }
  void OnApplicationPause(bool paused) override { mixer_.SetApplicationPaused(paused); }

 private:
  const platform::Time& time_;
  AudioMixer mixer_;
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
