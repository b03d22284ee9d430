// A sound as sample data: mono or stereo float samples (interleaved when stereo) at the clip's
// own rate, usually 44.1 or 48 kHz. Clips are immutable and shared: sources, the clip library and
// the mixer's voices hold them through std::shared_ptr<const AudioClip>.
//
// A clip may also be made on demand: it then holds a function that renders its samples the first
// time anything about them is read (on whichever thread reads first; others wait for it), so a
// clip that is never played is never made. Its name is known from the start.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  struct Samples {
    int channels = 1;
    int frequency = 0;
    std::vector<float> samples;
  };

  // Throws std::invalid_argument unless channels is 1 or 2, frequency is positive and the sample
  // count is a whole number of frames.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
  // Renders on first use; what `render` returns is checked as above, and the first read throws
  // what the check or `render` threw (a later read tries again).
  AudioClip(std::string name, std::function<Samples()> render);

  const std::string& name() const { return name_; }
  int channels() const { return Rendered().channels; }
  int frequency() const { return Rendered().frequency; }
  // Sample frames (one value per channel each).
  int frames() const { return Rendered().frames; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency()); }
  std::span<const float> samples() const { return Rendered().samples; }
  // Makes the samples now if they are not made yet.
  void Render() const { Rendered(); }

 private:
  struct Data {
    int channels = 1;
    int frequency = 0;
    int frames = 0;
    std::vector<float> samples;
  };

  const Data& Rendered() const;
  void Accept(Samples samples) const;

  std::string name_;
  mutable std::function<Samples()> render_;
  mutable std::once_flag rendered_;
  mutable Data data_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
