#include "engine/audio/ClipPrefetch.h"

#include <algorithm>

namespace engine {

ClipPrefetch::ClipPrefetch(std::vector<platform::AudioClipPtr> clips, unsigned maxWorkers) : clips_(std::move(clips)) {
  const auto wanted = static_cast<unsigned>(std::min<std::size_t>(clips_.size(), maxWorkers));
  const unsigned workers = std::min(std::max(std::thread::hardware_concurrency(), 1u), wanted);
  for (unsigned w = 0; w < workers; ++w) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

ClipPrefetch::~ClipPrefetch() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
}

void ClipPrefetch::Work(const std::stop_token& stop) {
  for (std::size_t i = next_++; i < clips_.size() && !stop.stop_requested(); i = next_++) {
    // A recipe that fails is reported where the clip is played: that read renders it again.
    try {
      clips_[clips_.size() - 1 - i]->Render();
    } catch (const std::exception&) {
    }
  }
}

}  // namespace engine
