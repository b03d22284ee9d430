// A sound as sample data: mono or stereo float samples (interleaved when stereo) at the clip's
// own rate, usually 44.1 or 48 kHz. Clips are immutable and shared: sources, the clip library and
// the mixer's voices hold them through std::shared_ptr<const AudioClip>.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // Throws std::invalid_argument unless channels is 1 or 2, frequency is positive and the sample
  // count is a whole number of frames.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (one value per channel each).
  int frames() const { return frames_; }
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
  std::span<const float> samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int frames_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
