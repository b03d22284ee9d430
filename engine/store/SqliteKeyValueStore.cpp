/*
 * Serves reads from an in-memory map and records each write twice: in the map and in a pending
 * change set that a flush commits to the database. While a group is open, writes go to the group's
 * own change set instead and reach the map only if the callback succeeds. Public methods take the
 * mutex and the private helpers rely on it being held. Group callbacks call the public methods
 * again on the same thread, so the mutex must allow recursive locking.
 */
#include "engine/store/SqliteKeyValueStore.h"

#include <variant>

namespace engine {

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& saveFolder, LogLine log) : log_(std::move(log)) {
  PrefsDatabase::Opened opened = PrefsDatabase::Open(saveFolder, log_);
  database_ = std::move(opened.database);
  values_ = std::move(opened.values);
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

// A key holding a string yields the default here, although HasKey reports it as present.
int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const std::lock_guard lock(mutex_);
  const StoredValue* value = Find(key);
  const int* number = std::get_if<int>(value);  // null for an absent value too
  return number != nullptr ? *number : defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::lock_guard lock(mutex_);
  const StoredValue* value = Find(key);
  const std::string* text = std::get_if<std::string>(value);
  return text != nullptr ? *text : std::string(defaultValue);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  const std::lock_guard lock(mutex_);
  Write(key, StoredValue(value));
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  const std::lock_guard lock(mutex_);
  Write(key, StoredValue(std::string(value)));
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  return Find(key) != nullptr;
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  const std::lock_guard lock(mutex_);
  Write(key, std::nullopt);
}

void SqliteKeyValueStore::DeleteAll() {
  const std::lock_guard lock(mutex_);
  // Inside a group only the group is marked as cleared; the map stays intact so that a throwing
  // callback can still be undone.
  StoreChanges& target = group_ ? *group_ : pending_;
  target.ClearAll();
  if (!group_) values_.clear();
}

void SqliteKeyValueStore::Flush() {
  const std::lock_guard lock(mutex_);
  // Inside a group the group's own end commits; flushing half of it would break it apart.
  if (!group_) FlushLocked();
}

void SqliteKeyValueStore::Atomically(const std::function<void(platform::KeyValueStore&)>& changes) {
  // Held for the whole callback, so other threads see the state before or after the group, not a
  // partial one.
  const std::lock_guard lock(mutex_);
  if (group_) {
    RunNestedGroup(changes);
    return;
  }
  RunGroup(changes);
}

void SqliteKeyValueStore::RunGroup(const std::function<void(platform::KeyValueStore&)>& changes) {
  group_.emplace();
  try {
    changes(*this);
  } catch (...) {
    group_.reset();
    throw;
  }
  StoreChanges done = std::move(*group_);
  // Closed before the changes are applied, so that a later exception cannot leave the store stuck
  // in group mode.
  group_.reset();
  if (done.empty()) return;
  done.ApplyTo(values_);
  // Joins any earlier unflushed writes, so both go out in one transaction. If that commit fails,
  // the group still holds in memory and waits for the next flush.
  pending_.Append(std::move(done));
  FlushLocked();
}

// An inner group that throws undoes only its own writes, whatever the outer group does next.
void SqliteKeyValueStore::RunNestedGroup(const std::function<void(platform::KeyValueStore&)>& changes) {
  // A full copy of the outer group's changes so far, put back if the inner callback throws.
  StoreChanges before = *group_;
  try {
    changes(*this);
  } catch (...) {
    *group_ = std::move(before);
    throw;
  }
}

// Looks at the newest layer first: a group entry wins, and an empty one means deleted. After a
// group's DeleteAll and SetInt of "a", "a" is found while other keys read as absent even if the
// map has them. The pointer is good only under the lock and until the next write.
const StoredValue* SqliteKeyValueStore::Find(std::string_view key) const {
  if (group_) {
    if (auto it = group_->entries.find(key); it != group_->entries.end()) {
      return it->second ? &*it->second : nullptr;
    }
    if (group_->clearAll) return nullptr;
  }
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

void SqliteKeyValueStore::Write(std::string_view key, std::optional<StoredValue> value) {
  if (group_) {
    group_->Set(key, std::move(value));
    return;
  }
  // The map is updated first because the next line moves the value away.
  Assign(values_, key, value);
  pending_.Set(key, std::move(value));
}

void SqliteKeyValueStore::FlushLocked() {
  if (pending_.empty()) return;
  // Without a database nothing can be kept, so the changes are dropped instead of piling up; reads
  // still work from the map.
  if (!database_) {
    pending_.Reset();
    return;
  }
  // On failure the pending set is left whole, and later writes add to it, so the next flush
  // retries everything.
  if (const auto failure = database_->Commit(pending_)) {
    // Flushes come every frame: one line each time writing starts failing, not one a frame.
    if (!failing_) log_("save data could not be written (" + *failure + "); retrying at every flush");
    failing_ = true;
    return;
  }
  failing_ = false;
  pending_.Reset();
}

}  // namespace engine
