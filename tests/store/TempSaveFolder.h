// A fresh save folder under the system's temp directory for one test, removed afterwards, and a
// store opened on it whose log lines the test can read.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/SqliteKeyValueStore.h"

namespace storetest {

class TempSaveFolder {
 public:
  TempSaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "archery-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    root_ = pattern;
    path_ = root_ / "save";
  }
  ~TempSaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempSaveFolder(const TempSaveFolder&) = delete;
  TempSaveFolder& operator=(const TempSaveFolder&) = delete;

  // The save folder itself does not exist until a store creates it.
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file() const { return path_ / "prefs.sqlite"; }

  std::unique_ptr<engine::SqliteKeyValueStore> Open() {
    return std::make_unique<engine::SqliteKeyValueStore>(
        path_, [this](std::string_view line) { log.emplace_back(line); });
  }

  std::vector<std::string> log;

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

}  // namespace storetest
