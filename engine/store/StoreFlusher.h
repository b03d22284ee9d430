// Makes the key-value store durable when the player may be about to leave: at application pause
// (the OS may kill a paused game without warning) and when the world ends (quit). Provide it after
// the store, so that the world, which destroys systems in reverse order, flushes a live store.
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

  void OnApplicationPause(bool paused) override;

 private:
  platform::KeyValueStore& store_;
};

}  // namespace engine
