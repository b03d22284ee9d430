#include "engine/cache/ContentHash.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 0x87C37B91114253D5ull;
constexpr std::uint64_t kAdded = 0x52DCE729ull;

std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

std::uint64_t Mix(std::uint64_t state, std::uint64_t word) {
  return RotateLeft(state ^ (word * kMultiplier), 29) * 5 + kAdded;
}

}  // namespace

// Eight bytes at a time, so that hashing a few megabytes of atlas or samples costs well under a
// millisecond; the tail goes in as one zero-padded word.
ContentHash& ContentHash::Add(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    state_ = Mix(state_, word);
  }
  if (at < bytes.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    state_ = Mix(state_, word);
  }
  length_ += bytes.size();
  return *this;
}

ContentHash& ContentHash::Add(std::string_view text) {
  Add(text.size());
  return Add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The final avalanche spreads every input bit over the whole value.
std::uint64_t ContentHash::value() const {
  std::uint64_t h = state_ ^ length_;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace engine
