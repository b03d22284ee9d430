// A sound bank's clips, made on demand through a disk cache: a clip is read from the cache when
// the copy there was made from the same recipe by the same synthesiser, and otherwise
// synthesised and stored for the next run. `synthesiser` names the synthesiser's and the
// recipes' code (the app passes a hash of their sources and build flags); recipes cannot be
// compared by value, so a change to that code must change it.
#pragma once

#include <string>
#include <vector>

#include "engine/cache/BlobCache.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"

namespace engine {

std::vector<platform::AudioClipPtr> CachedOnDemandClips(const platform::SoundBank& bank, const BlobCache& cache,
                                                        const std::string& synthesiser);

}  // namespace engine
