// The value and change-set types of the key-value store: what is held in memory, and the writes
// that are waiting to become durable (or that an atomic group has made so far).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using StoredValue = std::variant<int, std::string>;

// Hashes std::string and std::string_view alike, so lookups by a view never build a string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <typename Value>
using KeyMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// Sets `key` in `values`, or erases it for nullopt; an existing key keeps its node.
inline void Assign(KeyMap<StoredValue>& values, std::string_view key, const std::optional<StoredValue>& value) {
  const auto it = values.find(key);
  if (!value) {
    if (it != values.end()) values.erase(it);
    return;
  }
  if (it != values.end()) {
    it->second = *value;
    return;
  }
  values.emplace(std::string(key), *value);
}

// Writes in the order they happened, folded: the last write of a key wins; a DeleteAll drops
// everything written before it. The pending writes are emptied at every flush, each frame: their
// entries' nodes (the key's buffer with them) are kept for the next writes, so writing a key again
// after a flush allocates nothing. A copy carries the writes, not the kept nodes.
struct StoreChanges {
  bool clearAll = false;                       // every stored key goes before `entries` apply
  KeyMap<std::optional<StoredValue>> entries;  // nullopt: the key is deleted

  StoreChanges() = default;
  StoreChanges(const StoreChanges& other) : clearAll(other.clearAll), entries(other.entries) {}
  StoreChanges& operator=(const StoreChanges& other) {
    clearAll = other.clearAll;
    entries = other.entries;
    return *this;
  }
  StoreChanges(StoreChanges&&) = default;
  StoreChanges& operator=(StoreChanges&&) = default;

  bool empty() const { return !clearAll && entries.empty(); }

  void Set(std::string_view key, std::optional<StoredValue> value) {
    if (auto it = entries.find(key); it != entries.end()) {
      it->second = std::move(value);
      return;
    }
    if (spareNodes_.empty()) {
      entries.emplace(std::string(key), std::move(value));
      return;
    }
    auto node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key().assign(key);
    node.mapped() = std::move(value);
    entries.insert(std::move(node));
  }

  void ClearAll() {
    clearAll = true;
    KeepNodes();
  }

  void Reset() {
    clearAll = false;
    KeepNodes();
  }

  // Folds `later` (which happened after these changes) into this set.
  void Append(StoreChanges&& later) {
    if (later.clearAll) ClearAll();
    for (auto& [key, value] : later.entries) Set(key, std::move(value));
  }

  // Brings `values` to the state after these changes.
  void ApplyTo(KeyMap<StoredValue>& values) const {
    if (clearAll) values.clear();
    for (const auto& [key, value] : entries) Assign(values, key, value);
  }

 private:
  void KeepNodes() {
    while (!entries.empty()) spareNodes_.push_back(entries.extract(entries.begin()));
  }

  std::vector<KeyMap<std::optional<StoredValue>>::node_type> spareNodes_;
};

}  // namespace engine
