// Loads the UI's fonts on a worker thread from the start of a run, so that the first frame with
// text finds them ready instead of baking them then. The run provides it to its world; the
// renderer's UI pass takes the fonts from it (waiting for the worker if it has not finished).
#pragma once

#include <future>
#include <mutex>
#include <optional>

#include "engine/cache/BlobCache.h"
#include "engine/render/text/FontSet.h"

namespace engine {

class UiFontPreload {
 public:
  // With a cache the atlases are read from it, or baked and stored there.
  explicit UiFontPreload(std::optional<BlobCache> cache);
  // Waits for the worker: the fonts it reads stay valid until it ends.
  ~UiFontPreload();
  UiFontPreload(const UiFontPreload&) = delete;
  UiFontPreload& operator=(const UiFontPreload&) = delete;

  // The first caller, on any thread, gets the preloaded fonts; later callers load their own
  // through the same cache. Throws FontError when DejaVu Sans is not installed.
  FontSet Take();

 private:
  std::optional<BlobCache> cache_;
  std::mutex mutex_;
  std::future<FontSet> fonts_;
  bool taken_ = false;
};

}  // namespace engine
