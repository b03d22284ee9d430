/*
 * Calls the store's Flush at the end of a frame, on pausing but not on resuming, and on
 * destruction.
 */
#include "engine/store/StoreFlusher.h"

namespace engine {

StoreFlusher::~StoreFlusher() { store_.Flush(); }

void StoreFlusher::OnEndOfFrame() { store_.Flush(); }

void StoreFlusher::OnApplicationPause(bool paused) {
  if (paused) store_.Flush();
}

}  // namespace engine
