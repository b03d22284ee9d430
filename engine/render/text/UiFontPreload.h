// Loads the UI's fonts on a worker thread from the start of a run, so that the first frame with
// text finds them ready instead of baking them then. While a preload is alive, TakeUiFonts hands
// its fonts to the first renderer that asks (waiting for the worker if it has not finished);
// without one, or for any later renderer, TakeUiFonts loads them on the spot.
#pragma once

#include <future>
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

 private:
  friend FontSet TakeUiFonts();

  std::optional<BlobCache> cache_;
  std::future<FontSet> fonts_;
  bool taken_ = false;
};

// The fonts for a renderer's UI pass. Throws FontError when DejaVu Sans is not installed.
FontSet TakeUiFonts();

}  // namespace engine
