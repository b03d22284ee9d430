#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','string')), value NOT NULL)";

// Another process (a second copy of the game, the sqlite3 tool) may hold the lock briefly: opening
// waits this long for it. Commits do not wait: they come every frame that changed something, and a
// commit that finds the file locked fails, keeps its changes and is retried by the next frame.
constexpr int kOpenBusyTimeoutMs = 1000;

struct Column {
  const char* name;
  const char* type;
  int notNull;
  int primaryKey;
};
constexpr std::array<Column, 3> kColumns{{
    {"key", "TEXT", 0, 1},
    {"kind", "TEXT", 1, 0},
    {"value", "", 1, 0},
}};

std::string_view ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

bool SameName(std::string_view actual, const char* expected) {
  return sqlite3_stricmp(std::string(actual).c_str(), expected) == 0;
}

// A row edited by hand into something other than the two kinds reads as absent.
std::optional<StoredValue> ReadValue(sqlite3_stmt* row) {
  const std::string_view kind = ColumnText(row, 1);
  if (kind == "string") return StoredValue(std::string(ColumnText(row, 2)));
  if (kind != "int" || sqlite3_column_type(row, 2) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row, 2);
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return StoredValue(static_cast<int>(number));
}

// Only what SQLite itself calls damage may be moved aside; anything else may be the player's
// good save behind a lock or a permission.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsLock(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// Moves the unusable file, with its logs, to the first free "<file>.corrupt-<n>" so that nothing
// the player had is destroyed. The shared-memory index is only a cache of the log and goes.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  int n = 1;
  fs::path aside = WithSuffix(file, ".corrupt-1");
  while (fs::exists(aside, error)) aside = WithSuffix(file, ".corrupt-" + std::to_string(++n));
  if (error) return {};
  fs::rename(file, aside, error);
  for (const std::string_view log : {"-wal", "-journal"}) {
    if (!error && fs::exists(WithSuffix(file, log), error)) {
      fs::rename(WithSuffix(file, log), WithSuffix(aside, log), error);
    }
  }
  if (!error) fs::remove(WithSuffix(file, "-shm"), error);
  return aside;
}

}  // namespace

std::optional<std::string> SaveFolderProblem(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error.message();
  if (!fs::is_directory(folder, error)) return "not a folder";
  if (access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return std::nullopt;
}

void PrefsDatabase::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PrefsDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase(Connection db) : db_(std::move(db)) {}

PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::Opened PrefsDatabase::Open(const fs::path& folder, const LogLine& log) {
  if (const auto problem = SaveFolderProblem(folder)) {
    return OpenInMemory(log, "save folder " + folder.string() + " is not writable (" + *problem + ")");
  }
  const fs::path file = folder / kFileName;
  Opened opened;
  OpenFailure failure;
  if ((opened.database = TryOpen(file.string(), opened.values, failure))) return opened;
  // A save that is only locked or unreadable is the player's progress: it stays as it is.
  if (failure.locked) {
    return OpenInMemory(log, "save data " + file.string() + " is locked by another process (" + failure.reason +
                                 "); it is left untouched");
  }
  if (!failure.damaged) {
    return OpenInMemory(
        log, "save data " + file.string() + " cannot be used (" + failure.reason + "); it is left untouched");
  }

  std::error_code error;
  const fs::path aside = MoveAside(file, error);
  if (error) {
    return OpenInMemory(log, "save data " + file.string() + " is damaged (" + failure.reason +
                                 ") and cannot be moved aside (" + error.message() + ")");
  }
  log("save data " + file.string() + " was damaged (" + failure.reason + "); moved to " + aside.filename().string() +
      ", starting with fresh save data");
  opened.values.clear();
  if ((opened.database = TryOpen(file.string(), opened.values, failure))) return opened;
  return OpenInMemory(log, "save data " + file.string() + " cannot be created (" + failure.reason + ")");
}

PrefsDatabase::Opened PrefsDatabase::OpenInMemory(const LogLine& log, std::string_view why) {
  log(std::string(why) + ": progress will not be kept this run");
  Opened opened;
  OpenFailure ignored;
  opened.database = TryOpen(":memory:", opened.values, ignored);
  return opened;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::TryOpen(const std::string& file, KeyMap<StoredValue>& values,
                                                      OpenFailure& failure) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw);
  if (opened != SQLITE_OK) {
    failure = {.reason = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened),
               .damaged = IsDamage(opened),
               .locked = IsLock(opened)};
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(db)));
  // Checks come before anything that writes, so that a file set aside is the one the player had.
  // WAL with synchronous FULL: a commit is durable when it returns, and a kill at any moment
  // leaves the last commit either whole or absent.
  const bool ready = database->CheckIntegrity() && database->Execute(kCreateTable) && database->CheckSchema() &&
                     database->Execute("PRAGMA journal_mode=WAL") && database->Execute("PRAGMA synchronous=FULL") &&
                     database->Prepare() && database->Load(values);
  if (!ready) {
    failure = {.reason = database->lastError_,
               .damaged = database->damaged_ || IsDamage(database->lastCode_),
               .locked = IsLock(database->lastCode_)};
    return nullptr;
  }
  sqlite3_busy_timeout(database->db_.get(), 0);
  return database;
}

PrefsDatabase::Statement PrefsDatabase::PrepareStatement(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) RecordError();
  return Statement(raw);
}

bool PrefsDatabase::Prepare() {
  begin_ = PrepareStatement("BEGIN IMMEDIATE");
  commit_ = PrepareStatement("COMMIT");
  rollback_ = PrepareStatement("ROLLBACK");
  upsert_ = PrepareStatement("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  erase_ = PrepareStatement("DELETE FROM prefs WHERE key = ?1");
  clear_ = PrepareStatement("DELETE FROM prefs");
  return begin_ && commit_ && rollback_ && upsert_ && erase_ && clear_;
}

bool PrefsDatabase::CheckIntegrity() {
  const Statement check = PrepareStatement("PRAGMA quick_check(3)");
  if (!check) return false;
  int step = SQLITE_ROW;
  std::string verdict;
  // The first finding names the fault; a "*** in database main ***" heading may come before it.
  while ((step = sqlite3_step(check.get())) == SQLITE_ROW) {
    verdict = ColumnText(check.get(), 0);
    if (!verdict.starts_with("***")) break;
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    RecordError();
    return false;
  }
  if (verdict == "ok") return true;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the log takes one line
  lastError_ = "integrity check failed: " + (verdict.empty() ? std::string("no verdict") : verdict);
  damaged_ = true;
  return false;
}

bool PrefsDatabase::CheckSchema() {
  const Statement info = PrepareStatement("PRAGMA table_info(prefs)");
  if (!info) return false;
  sqlite3_stmt* row = info.get();
  std::size_t count = 0;
  bool matches = true;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(row)) == SQLITE_ROW) {
    if (count < kColumns.size()) {
      const Column& expected = kColumns[count];
      matches = matches && SameName(ColumnText(row, 1), expected.name) && SameName(ColumnText(row, 2), expected.type) &&
                sqlite3_column_int(row, 3) == expected.notNull && sqlite3_column_int(row, 5) == expected.primaryKey;
    }
    ++count;
  }
  if (step != SQLITE_DONE) {
    RecordError();
    return false;
  }
  if (matches && count == kColumns.size()) return true;
  lastError_ = "table prefs has an unexpected schema";
  damaged_ = true;  // not a save of this game: as good as damaged
  return false;
}

bool PrefsDatabase::Load(KeyMap<StoredValue>& values) {
  const Statement select = PrepareStatement("SELECT key, kind, value FROM prefs");
  if (!select) return false;
  sqlite3_stmt* row = select.get();
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(row)) == SQLITE_ROW) {
    if (auto value = ReadValue(row)) {
      values.insert_or_assign(std::string(ColumnText(row, 0)), std::move(*value));
    }
  }
  if (step == SQLITE_DONE) return true;
  RecordError();
  return false;
}

std::optional<std::string> PrefsDatabase::Commit(const StoreChanges& changes) {
  bool written = Step(begin_.get()) && (!changes.clearAll || Step(clear_.get()));
  for (auto it = changes.entries.begin(); written && it != changes.entries.end(); ++it) {
    written = Write(it->first, it->second);
  }
  if (written && Step(commit_.get())) return std::nullopt;
  std::string reason = lastError_;
  if (sqlite3_get_autocommit(db_.get()) == 0) Step(rollback_.get());
  return reason;
}

bool PrefsDatabase::Write(const std::string& key, const std::optional<StoredValue>& value) {
  sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    if (const int* number = std::get_if<int>(&*value)) {
      sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
      sqlite3_bind_int(statement, 3, *number);
    } else {
      const std::string& text = std::get<std::string>(*value);
      sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
  }
  return Step(statement);
}

bool PrefsDatabase::Execute(const char* sql) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  RecordError();
  return false;
}

bool PrefsDatabase::Step(sqlite3_stmt* statement) {
  const int step = sqlite3_step(statement);
  const bool done = step == SQLITE_DONE || step == SQLITE_ROW;
  if (!done) RecordError();
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

void PrefsDatabase::RecordError() {
  lastError_ = sqlite3_errmsg(db_.get());
  lastCode_ = sqlite3_errcode(db_.get());
}

}  // namespace engine
