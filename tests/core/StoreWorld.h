// A bare headless world over the real SQLite store in a fresh temp folder, for the data assets
// and components that need nothing else.
#pragma once

#include "engine/store/ProvideKeyValueStore.h"
#include "platform/runtime/World.h"
#include "tests/core/ShellWorld.h"

namespace coretest {

struct StoreWorld {
  TempFolder save;
  platform::World world;
  platform::KeyValueStore& store = engine::ProvideKeyValueStore(world, save.path());
};

}  // namespace coretest
