// Makes the key-value store durable: at the end of every frame that changed it (so that a kill,
// which a mobile OS does without warning, loses at most the frame it interrupts), at application
// pause, and when the world ends (quit). A frame without changes costs nothing; one with changes
// costs one commit. Provide it after the store, so that the world, which destroys systems in
// reverse order, flushes a live store.
#pragma once

#include "platform/runtime/WorldSystem.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

class StoreFlusher final : public platform::WorldSystem {
 public:
  explicit StoreFlusher(platform::KeyValueStore& store) : store_(store) {}
  ~StoreFlusher() override;
  StoreFlusher(const StoreFlusher&) = delete;
  StoreFlusher& operator=(const StoreFlusher&) = delete;

  void OnEndOfFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::KeyValueStore& store_;
};

}  // namespace engine
