/*
 * Keeps a sound's samples in memory, either handed over at construction or made by a render
 * function on first need. Both routes pass through Accept under one std::call_once flag, so the
 * samples are checked and stored once however many threads ask. A shape given up front is checked
 * at construction and is later held against what the render really made.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace platform {
namespace {

void Check(const std::string& name, int channels, int frequency) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("audio clip " + name + ": channels must be 1 or 2");
  if (frequency <= 0) throw std::invalid_argument("audio clip " + name + ": frequency must be positive");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)) {
  // Uses up the flag that Rendered waits on, so Rendered never calls the empty render_ of such a
  // clip.
  std::call_once(rendered_, [&] { Accept({channels, frequency, std::move(samples)}); });
}

AudioClip::AudioClip(std::string name, std::function<Samples()> render)
    : name_(std::move(name)), render_(std::move(render)) {}

AudioClip::AudioClip(std::string name, Shape shape, std::function<Samples()> render)
    : name_(std::move(name)), shapeGiven_(true), render_(std::move(render)), shape_(shape) {
  Check(name_, shape.channels, shape.frequency);
  if (shape.frames < 0) throw std::invalid_argument("audio clip " + name_ + ": frames must not be negative");
}

const std::vector<float>& AudioClip::Rendered() const {
  // A throw leaves the flag unset and render_ in place, so the next call renders again.
  std::call_once(rendered_, [this] {
    Accept(render_());
    render_ = nullptr;  // what it captured is not needed any more
  });
  return samples_;
}

void AudioClip::Accept(Samples made) const {
  Check(name_, made.channels, made.frequency);
  if (made.samples.size() % static_cast<std::size_t>(made.channels) != 0) {
    throw std::invalid_argument("audio clip " + name_ + ": samples are not whole frames");
  }
  // Frames count samples per channel: 88200 stereo samples make 44100 frames.
  const Shape shape{made.channels, made.frequency,
                    static_cast<int>(made.samples.size() / static_cast<std::size_t>(made.channels))};
  // A given shape is read without the render's lock, so it is compared, never written.
  if (!shapeGiven_) {
    shape_ = shape;
  } else if (shape != shape_) {
    throw std::invalid_argument("audio clip " + name_ + ": rendered " + std::to_string(shape.frames) + " frames of " +
                                std::to_string(shape.channels) + " channels at " + std::to_string(shape.frequency) +
                                " Hz, not the shape it was given");
  }
  samples_ = std::move(made.samples);
}

}  // namespace platform
