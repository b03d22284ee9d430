#include "engine/render/text/UiFontPreload.h"

#include <mutex>

namespace engine {
namespace {

std::mutex preloadMutex;
UiFontPreload* activePreload = nullptr;

}  // namespace

UiFontPreload::UiFontPreload(std::optional<BlobCache> cache) : cache_(std::move(cache)) {
  const BlobCache* folder = cache_ ? &*cache_ : nullptr;
  fonts_ = std::async(std::launch::async, [folder] { return FontSet::LoadDejaVuSans({}, folder); });
  const std::scoped_lock lock(preloadMutex);
  activePreload = this;
}

UiFontPreload::~UiFontPreload() {
  {
    const std::scoped_lock lock(preloadMutex);
    if (activePreload == this) activePreload = nullptr;
  }
  if (fonts_.valid()) fonts_.wait();
}

FontSet TakeUiFonts() {
  std::unique_lock lock(preloadMutex);
  if (activePreload && !activePreload->taken_) {
    activePreload->taken_ = true;
    std::future<FontSet> fonts = std::move(activePreload->fonts_);
    lock.unlock();
    return fonts.get();
  }
  const std::optional<BlobCache> cache = activePreload ? activePreload->cache_ : std::nullopt;
  lock.unlock();
  return FontSet::LoadDejaVuSans({}, cache ? &*cache : nullptr);
}

}  // namespace engine
