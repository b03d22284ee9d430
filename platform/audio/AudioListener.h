// The ear of the world: one volume over every source and a pause of all sound. The mixer reads
// both at the start of every block it mixes, from the audio thread, hence the atomics.
#pragma once

#include <algorithm>
#include <atomic>

namespace platform {

class AudioListener {
 public:
  float volume() const { return volume_.load(std::memory_order_relaxed); }
  // Clamped to 0..1.
  void SetVolume(float volume) { volume_.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed); }

  // While paused nothing is heard and no source advances.
  bool paused() const { return paused_.load(std::memory_order_relaxed); }
  void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }

 private:
  std::atomic<float> volume_{1.0f};
  std::atomic<bool> paused_{false};
};

}  // namespace platform
