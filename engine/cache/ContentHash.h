// A 64-bit hash of bytes, fed piece by piece: the key of derived data (what it was made from)
// and the check that a cached copy reads back as it was written. Not for security.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

class ContentHash {
 public:
  ContentHash& Add(std::span<const std::uint8_t> bytes);
  ContentHash& Add(std::string_view text);
  template <typename T>
  requires std::is_arithmetic_v<T> ContentHash& Add(T value) {
    return Add(std::span(reinterpret_cast<const std::uint8_t*>(&value), sizeof value));
  }
  std::uint64_t value() const;

  static std::uint64_t Of(std::span<const std::uint8_t> bytes) { return ContentHash().Add(bytes).value(); }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
  std::uint64_t length_ = 0;
};

}  // namespace engine
