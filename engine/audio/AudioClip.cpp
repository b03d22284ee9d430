#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), frames_(0), samples_(std::move(samples)) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("audio clip " + name_ + ": channels must be 1 or 2");
  if (frequency <= 0) throw std::invalid_argument("audio clip " + name_ + ": frequency must be positive");
  if (samples_.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("audio clip " + name_ + ": samples are not whole frames");
  }
  frames_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels));
}

}  // namespace platform
