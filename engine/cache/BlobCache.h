// Derived data kept on disk between runs (baked font atlases), one file per name. A file holds
// the key of what it was made from and its payload's size and hash: one whose key differs (the
// font or the recipe changed), that is cut short or that was corrupted reads as absent, so the
// caller rebuilds it and stores it again. Writes go to a temporary file that is then renamed,
// so a reader, another thread or another process never sees half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class BlobCache {
 public:
  explicit BlobCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path PathOf(std::string_view name) const;

  // The payload stored under `name` for `key`, or nothing when there is none that checks out.
  std::optional<std::vector<std::uint8_t>> Load(std::string_view name, std::uint64_t key) const;
  // False when the folder or the file cannot be written; the caller goes on without a cache.
  bool Store(std::string_view name, std::uint64_t key, std::span<const std::uint8_t> payload) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
