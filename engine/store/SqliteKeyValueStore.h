// The game's key-value store over the save file prefs.sqlite (see PrefsDatabase). Every value is
// cached in memory, so reads never touch the disk; writes change the cache at once and collect
// until Flush (or the end of an atomic group) commits them in one transaction. Destroying the
// store without a Flush discards what was not flushed, as a kill would: StoreFlusher flushes at
// the end of every frame, at application pause and at quit.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/store/PrefsDatabase.h"
#include "engine/store/StoreChanges.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

class SqliteKeyValueStore final : public platform::KeyValueStore {
 public:
  using LogLine = PrefsDatabase::LogLine;

  // Opens prefs.sqlite in `saveFolder`, creating both if missing. An unusable file is moved aside
  // with a line to `log` (also told about failed flushes; called from the thread that flushed).
  SqliteKeyValueStore(const std::filesystem::path& saveFolder, LogLine log);
  ~SqliteKeyValueStore() override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Flush() override;
  void Atomically(const std::function<void(platform::KeyValueStore&)>& changes) override;

 private:
  const StoredValue* Find(std::string_view key) const;
  void Write(std::string_view key, std::optional<StoredValue> value);
  void RunGroup(const std::function<void(platform::KeyValueStore&)>& changes);
  void RunNestedGroup(const std::function<void(platform::KeyValueStore&)>& changes);
  void FlushLocked();

  // Recursive: a group's callback calls back into the store on the thread that holds the lock.
  mutable std::recursive_mutex mutex_;
  LogLine log_;
  std::unique_ptr<PrefsDatabase> database_;  // null only if not even an in-memory file opened
  KeyMap<StoredValue> values_;               // every value, as the game sees it outside a group
  StoreChanges pending_;                     // written to values_, not yet durable
  std::optional<StoreChanges> group_;        // the open atomic group's writes, not yet in values_
  bool failing_ = false;                     // the last commit failed (and was logged)
};

}  // namespace engine
