#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

NullAudioDevice::NullAudioDevice(int sampleRate) : sampleRate_(sampleRate) {
  block_.reserve(static_cast<std::size_t>(sampleRate) / 10 * 2);  // a 100 ms frame without growing
}

void NullAudioDevice::Start(AudioMixer& mixer) {
  mixer_ = &mixer;
  mixer.SetMixesSamples(mixing_);
}

void NullAudioDevice::OnFrame(float realSeconds) {
  if (!mixer_) return;
  pendingFrames_ += static_cast<double>(realSeconds) * sampleRate_;
  // A frame time given in float (0.02f) falls a hair short of its whole number of samples.
  const double whole = std::floor(pendingFrames_ + 1e-3);
  pendingFrames_ -= whole;
  const int frames = static_cast<int>(whole);
  if (!mixing_) {
    mixer_->Advance(frames);
    return;
  }
  block_.resize(static_cast<std::size_t>(frames) * 2);
  mixer_->Mix(block_.data(), frames);
}

void NullAudioDevice::SetMixing(bool mixing) {
  mixing_ = mixing;
  if (mixer_) mixer_->SetMixesSamples(mixing);
  if (!mixing) block_.clear();
}

}  // namespace engine
