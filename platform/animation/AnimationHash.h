// Names of animation parameters, states and events are compared by a 32-bit hash (FNV-1a),
// computed once: keep `static constexpr int kIsDraw = AnimationHash("IsDraw");` and pass it
// instead of the name on hot paths.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

constexpr int AnimationHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace platform
