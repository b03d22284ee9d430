/*
 * Builds the SQLite store, registers it under its interface, then registers the flusher that works
 * on it.
 */
#include "engine/store/ProvideKeyValueStore.h"

#include <memory>

#include "engine/store/SqliteKeyValueStore.h"
#include "engine/store/StoreFlusher.h"
#include "platform/object/Component.h"  // World.h's templates need it complete
#include "platform/runtime/World.h"

namespace engine {

platform::KeyValueStore& ProvideKeyValueStore(platform::World& world, const std::filesystem::path& saveFolder) {
  platform::Log& log = world.log();
  // The lambda keeps a reference to the world's log, so the log must outlive the store, which may
  // already write to it while being constructed.
  auto& store = world.Provide<platform::KeyValueStore>(
      std::make_unique<SqliteKeyValueStore>(saveFolder, [&log](std::string_view line) { log.Warning(line); }));
  world.Provide<StoreFlusher>(std::make_unique<StoreFlusher>(store));
  return store;
}

}  // namespace engine
