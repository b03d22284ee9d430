// The save file: one SQLite database `prefs.sqlite` in the save folder holding the table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','string')), value NOT NULL)
// Opening validates the file and sets it aside when it cannot be used; committing writes a change
// set in one transaction with synchronous FULL in WAL mode, so a kill at any moment keeps either
// the whole commit or none of it. Not thread-safe: the store serialises every call.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/StoreChanges.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
 public:
  using LogLine = std::function<void(std::string_view line)>;
  static constexpr std::string_view kFileName = "prefs.sqlite";

  struct Opened;

  // Opens or creates the save file in `folder` (created if missing) and reads every value. A file
  // that is not a database, has the wrong schema or fails to read is moved aside as
  // "prefs.sqlite.corrupt-<n>" and replaced by a fresh one. When no file can be used at all, the
  // data lives in memory for this run. Each of these events is one line to `log`; none throws.
  static Opened Open(const std::filesystem::path& folder, const LogLine& log);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Writes `changes` in one transaction. On failure nothing is written and the reason is returned.
  std::optional<std::string> Commit(const StoreChanges& changes);

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  explicit PrefsDatabase(Connection db);

  static std::unique_ptr<PrefsDatabase> TryOpen(const std::string& file, KeyMap<StoredValue>& values,
                                                std::string& reason);
  static Opened OpenInMemory(const LogLine& log, std::string_view why);
  Statement PrepareStatement(const char* sql);
  bool Prepare();
  bool CheckIntegrity();
  bool CheckSchema();
  bool Load(KeyMap<StoredValue>& values);
  bool Execute(const char* sql);
  bool Step(sqlite3_stmt* statement);
  bool Write(const std::string& key, const std::optional<StoredValue>& value);
  std::string LastError() const;

  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement upsert_;
  Statement erase_;
  Statement clear_;
  std::string lastError_;
};

struct PrefsDatabase::Opened {
  std::unique_ptr<PrefsDatabase> database;
  KeyMap<StoredValue> values;
};

}  // namespace engine
