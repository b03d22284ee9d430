// Renders on-demand clips on a few worker threads from the start of a windowed run, so that the
// sounds are made beside the rest of start-up and the main thread rarely waits for one: a clip
// played before its worker reached it is rendered by the player (or waited for, when a worker
// is on it already). Clips are taken from the last one listed (a bank lists its long loops last).
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class ClipPrefetch {
 public:
  ClipPrefetch(std::vector<platform::AudioClipPtr> clips, unsigned maxWorkers = 4);
  // Stops taking new clips and waits for the ones being rendered.
  ~ClipPrefetch();
  ClipPrefetch(const ClipPrefetch&) = delete;
  ClipPrefetch& operator=(const ClipPrefetch&) = delete;

 private:
  void Work(const std::stop_token& stop);

  std::vector<platform::AudioClipPtr> clips_;
  std::atomic<std::size_t> next_{0};
  std::vector<std::jthread> workers_;  // last, so they end before the clips go
};

}  // namespace engine
