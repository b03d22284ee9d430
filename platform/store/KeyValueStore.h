// The persistent key-value store: int32 and string values under case-sensitive keys, the only
// state the game keeps between runs. Reads come from memory and take the default when the key is
// absent or holds the other kind; writes are cheap and become durable at the next Flush. Every
// method may be called from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes every change so far durable. A failure (disk full, I/O error) is logged and the changes
  // stay pending for the next Flush.
  virtual void Flush() = 0;

  // Runs `changes` as one group for what the player could lose money or items over (a purchase
  // takes the price and records the item): its writes become durable together, at once, or not at
  // all. Other threads wait while the group runs, so a read-modify-write inside it is isolated.
  // An exception thrown by `changes` undoes the group's writes and propagates. Calls on this same
  // store from inside `changes` belong to the group; groups nest.
  virtual void Atomically(const std::function<void(KeyValueStore&)>& changes) = 0;
};

}  // namespace platform
