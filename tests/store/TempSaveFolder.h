// A fresh save folder under the system's temp directory for one test, removed afterwards, and a
// store opened on it whose log lines the test can read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SqliteKeyValueStore.h"
#include "support/TempFolder.h"

namespace storetest {

class TempSaveFolder {
 public:
  // The save folder itself does not exist until a store creates it.
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file() const { return path_ / "prefs.sqlite"; }

  std::unique_ptr<engine::SqliteKeyValueStore> Open() {
    return std::make_unique<engine::SqliteKeyValueStore>(path_,
                                                         [this](std::string_view line) { log.emplace_back(line); });
  }

  std::vector<std::string> log;

 private:
  testsupport::TempFolder root_;
  std::filesystem::path path_ = root_.path() / "save";
};

}  // namespace storetest
