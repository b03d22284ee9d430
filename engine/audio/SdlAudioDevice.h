// The sound card through SDL2: one output device opened for interleaved float32 stereo at
// 48 kHz (SDL converts if the hardware wants another format). SDL's audio thread pulls each
// block from the mixer between Start and Stop. Hosts call InstallSdlAudio, which falls back to
// the null device when no output can be opened (no sound card, no sound server). The dummy
// driver (SDL_AUDIODRIVER=dummy) opens and pulls blocks like a real card but plays nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "platform/runtime/World.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kBlockFrames = 1024;  // ~21 ms per callback

  // The opened device, or null with the reason in `error`. Holds SDL's audio subsystem for
  // the device's lifetime.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int sampleRate() const override { return kSampleRate; }
  void Start(AudioMixer& mixer) override;
  void Stop() override;

  // The SDL driver in use, for the log ("pulseaudio", "alsa", "dummy", ...).
  const std::string& driver() const { return driver_; }

 private:
  SdlAudioDevice() = default;
  static void Pull(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;  // SDL's id; 0 until opened
  std::string driver_;
  std::atomic<AudioMixer*> mixer_{nullptr};
};

// Installs audio over the SDL device, or over the null device when none opens. Either way one
// log line says which: "audio: SDL output on <driver> (48000 Hz, float32 stereo, 1024 frames)"
// or "audio: no output device (<reason>); mixing silently".
AudioSystem& InstallSdlAudio(platform::World& world, int maxVoices = 64);

}  // namespace engine
