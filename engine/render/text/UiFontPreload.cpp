/*
 * Starts the font load in the constructor and hands its result to whichever Take comes first.
 */
#include "engine/render/text/UiFontPreload.h"

namespace engine {

UiFontPreload::UiFontPreload(std::optional<BlobCache> cache) : cache_(std::move(cache)) {
  const BlobCache* folder = cache_ ? &*cache_ : nullptr;
  fonts_ = std::async(std::launch::async, [folder] { return FontSet::LoadDejaVuSans({}, folder); });
}

UiFontPreload::~UiFontPreload() {
  if (fonts_.valid()) fonts_.wait();
}

FontSet UiFontPreload::Take() {
  std::unique_lock lock(mutex_);
  if (!taken_) {
    taken_ = true;
    // Moved out so that the wait happens without the mutex and later callers are not held up.
    std::future<FontSet> fonts = std::move(fonts_);
    lock.unlock();
    return fonts.get();
  }
  lock.unlock();
  return FontSet::LoadDejaVuSans({}, cache_ ? &*cache_ : nullptr);
}

}  // namespace engine
