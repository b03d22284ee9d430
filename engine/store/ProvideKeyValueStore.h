// Gives a world its key-value store: the SQLite store over `saveFolder`/prefs.sqlite, reached
// with world.Get<platform::KeyValueStore>(), and the StoreFlusher that makes it durable at the
// end of each frame that changed it, at pause and at quit. The store's messages (a save file moved aside, a failed
// flush) go to the world's log as warnings.
#pragma once

#include <filesystem>

#include "platform/store/KeyValueStore.h"

namespace platform {
class World;
}

namespace engine {

platform::KeyValueStore& ProvideKeyValueStore(platform::World& world, const std::filesystem::path& saveFolder);

}  // namespace engine
