// The world's sounds by name. Content registers every clip at start (the synthesiser makes each
// when it is first played); components look their clips up here when a scene is built.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipLibrary {
 public:
  // A clip with the same name as an earlier one replaces it; sources that hold the old clip keep it.
  void Add(AudioClipPtr clip);
  // The clip of this name, or null.
  AudioClipPtr Find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace platform
