/*
 * Looks clips up by name; adding another of the same name replaces the first.
 */
#include "platform/audio/AudioClipLibrary.h"

namespace platform {

void AudioClipLibrary::Add(AudioClipPtr clip) {
  if (!clip) return;
  // Copied before the pointer is moved from.
  std::string name = clip->name();
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

AudioClipPtr AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace platform
