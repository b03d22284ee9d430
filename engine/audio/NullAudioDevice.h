// The headless audio device: no sound card, but playback advances by real frame time (the fixed
// frame time headless), so one-shots end and loops wrap exactly as they would be heard. Nobody
// hears it, so it makes no samples unless asked to mix (and a clip that knows its length is
// never synthesised): then the block mixed in the last frame stays readable, for tests and tools
// that check what would be heard. It mixes on the main thread, so a clip first needed there is
// made there.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000);

  int sampleRate() const override { return sampleRate_; }
  void Start(AudioMixer& mixer) override;
  void Stop() override { mixer_ = nullptr; }
  void OnFrame(float realSeconds) override;

  // Off by default; when on, each frame mixes its samples into lastBlock.
  void SetMixing(bool mixing);
  // Interleaved stereo samples mixed during the last frame; empty while not mixing.
  std::span<const float> lastBlock() const { return block_; }

 private:
  const int sampleRate_;
  AudioMixer* mixer_ = nullptr;
  bool mixing_ = false;
  double pendingFrames_ = 0;  // the fraction of a sample frame carried to the next game frame
  std::vector<float> block_;
};

}  // namespace engine
