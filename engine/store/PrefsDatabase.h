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

// Why a save folder cannot hold the save data (created if missing): it cannot be created, is not
// a folder, or is not writable. Nullopt when it can. Every writer of the save folder asks this.
std::optional<std::string> SaveFolderProblem(const std::filesystem::path& folder);

class PrefsDatabase {
 public:
  using LogLine = std::function<void(std::string_view line)>;
  static constexpr std::string_view kFileName = "prefs.sqlite";

  struct Opened;

  // Opens or creates the save file in `folder` (created if missing) and reads every value. A file
  // that SQLite reports as damaged (not a database, failed integrity check) or that has the wrong
  // schema is moved aside as "prefs.sqlite.corrupt-<n>" and replaced by a fresh one. A file that is
  // locked by another process (after a busy wait) or cannot be read is left untouched, and so is a
  // save folder that cannot be written: the data then lives in memory for this run. Each of these
  // events is one line to `log`; none throws.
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

  struct OpenFailure {
    std::string reason;
    bool damaged = false;  // may be moved aside
    bool locked = false;   // another process holds it
  };

  static std::unique_ptr<PrefsDatabase> TryOpen(const std::string& file, KeyMap<StoredValue>& values,
                                                OpenFailure& failure);
  static Opened OpenInMemory(const LogLine& log, std::string_view why);
  Statement PrepareStatement(const char* sql);
  bool Prepare();
  bool CheckIntegrity();
  bool CheckSchema();
  bool Load(KeyMap<StoredValue>& values);
  bool Execute(const char* sql);
  bool Step(sqlite3_stmt* statement);
  bool Write(const std::string& key, const std::optional<StoredValue>& value);
  void RecordError();

  Connection db_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement upsert_;
  Statement erase_;
  Statement clear_;
  std::string lastError_;
  int lastCode_ = 0;  // SQLITE_OK
  bool damaged_ = false;
};

struct PrefsDatabase::Opened {
  std::unique_ptr<PrefsDatabase> database;
  KeyMap<StoredValue> values;
};

}  // namespace engine
