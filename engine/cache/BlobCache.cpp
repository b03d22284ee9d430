/*
 * Keeps a payload on disk behind a header of four 64-bit fields. Loading tests the magic and key,
 * then the file's length, then the payload's hash, so the cheap checks come first and any failure
 * gives nothing. Storing writes a temporary file and renames it over the target. The header is raw
 * memory, so a file suits only machines of the same byte order.
 */
#include "engine/cache/BlobCache.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/cache/ContentHash.h"

namespace engine {
namespace {

constexpr std::uint64_t kMagic = 0x31424F4C42484341ull;  // "ACHBLOB1"

// A change of layout needs a new magic, or files already on disk would be misread.
struct Header {
  std::uint64_t magic;
  std::uint64_t key;
  std::uint64_t size;
  std::uint64_t hash;
};

}  // namespace

std::filesystem::path BlobCache::PathOf(std::string_view name) const { return folder_ / (std::string(name) + ".bin"); }

std::optional<std::vector<std::uint8_t>> BlobCache::Load(std::string_view name, std::uint64_t key) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.magic != kMagic || header.key != key) return std::nullopt;
  // The size is checked against the file before anything that large is allocated.
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(in.tellg());
  // A payload of 100 bytes needs a file of exactly 132.
  if (fileSize != sizeof header + header.size) return std::nullopt;
  in.seekg(sizeof header);
  std::vector<std::uint8_t> payload(header.size);
  if (!in.read(reinterpret_cast<char*>(payload.data()), static_cast<std::streamsize>(payload.size())))
    return std::nullopt;
  if (ContentHash::Of(payload) != header.hash) return std::nullopt;
  return payload;
}

bool BlobCache::Store(std::string_view name, std::uint64_t key, std::span<const std::uint8_t> payload) const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return false;
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path target = PathOf(name);
  std::filesystem::path temporary = target;
  // The process id keeps processes apart, the counter the threads and calls within one.
  temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const Header header{kMagic, key, payload.size(), ContentHash::Of(payload)};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    // A failed open or write leaves the stream failed, so this one test covers them too.
    if (!out.flush()) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  // The stream is closed by now, and both paths share a folder, so the rename stays within it.
  std::filesystem::rename(temporary, target, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace engine
