// A sound as sample data: mono or stereo float samples (interleaved when stereo) at the clip's
// own rate, usually 44.1 or 48 kHz. Clips are immutable and shared: sources, the clip library and
// the mixer's voices hold them through std::shared_ptr<const AudioClip>.
//
// A clip may also be made on demand: it then holds a function that renders its samples the first
// time anything about them is read (on whichever thread reads first; others wait for it), so a
// clip that is never played is never made. Its name is known from the start; given its shape as
// well (a synthesised clip's recipe knows it), only its samples wait for the render, so a clip
// that plays where nobody mixes it (the headless device) is never made either.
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
  struct Shape {
    int channels = 1;
    int frequency = 0;
    int frames = 0;  // sample frames (one value per channel each)

    bool operator==(const Shape&) const = default;
  };

  // Throws std::invalid_argument unless channels is 1 or 2, frequency is positive and the sample
  // count is a whole number of frames.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
  // Renders on first use; what `render` returns is checked as above, and the first read throws
  // what the check or `render` threw (a later read tries again).
  AudioClip(std::string name, std::function<Samples()> render);
  // Renders when its samples are first read; the shape is checked at once, and a render whose
  // samples do not have it fails as a malformed one does.
  AudioClip(std::string name, Shape shape, std::function<Samples()> render);

  const std::string& name() const { return name_; }
  int channels() const { return Known().channels; }
  int frequency() const { return Known().frequency; }
  // Sample frames (one value per channel each).
  int frames() const { return Known().frames; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency()); }
  std::span<const float> samples() const { return Rendered(); }
  // Makes the samples now if they are not made yet.
  void Render() const { Rendered(); }

 private:
  const Shape& Known() const { return shapeGiven_ ? shape_ : (Rendered(), shape_); }
  const std::vector<float>& Rendered() const;
  void Accept(Samples samples) const;

  std::string name_;
  bool shapeGiven_ = false;
  mutable std::function<Samples()> render_;
  mutable std::once_flag rendered_;
  mutable Shape shape_;
  mutable std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
