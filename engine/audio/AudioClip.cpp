#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)) {
  std::call_once(rendered_, [&] { Accept({channels, frequency, std::move(samples)}); });
}

AudioClip::AudioClip(std::string name, std::function<Samples()> render)
    : name_(std::move(name)), render_(std::move(render)) {}

const AudioClip::Data& AudioClip::Rendered() const {
  std::call_once(rendered_, [this] {
    Accept(render_());
    render_ = nullptr;  // what it captured is not needed any more
  });
  return data_;
}

void AudioClip::Accept(Samples made) const {
  if (made.channels != 1 && made.channels != 2)
    throw std::invalid_argument("audio clip " + name_ + ": channels must be 1 or 2");
  if (made.frequency <= 0) throw std::invalid_argument("audio clip " + name_ + ": frequency must be positive");
  if (made.samples.size() % static_cast<std::size_t>(made.channels) != 0) {
    throw std::invalid_argument("audio clip " + name_ + ": samples are not whole frames");
  }
  data_.channels = made.channels;
  data_.frequency = made.frequency;
  data_.frames = static_cast<int>(made.samples.size() / static_cast<std::size_t>(made.channels));
  data_.samples = std::move(made.samples);
}

}  // namespace platform
