// Plain typed events: a list of callbacks with subscribe and unsubscribe. Subscribing or
// unsubscribing from inside a callback is safe; a callback removed during an invocation is not
// called afterwards, one added during it is called from the next invocation on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  SubscriptionId Subscribe(Callback callback) {
    const SubscriptionId id = ++lastId_;
    // While invoking, the list being walked must not grow: a reallocation would move the very
    // callback that is running.
    (depth_ > 0 ? added_ : entries_).push_back({id, std::move(callback)});
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    if (id == 0) return;
    for (auto& entry : entries_) {
      if (entry.id == id) entry.id = 0;
    }
    std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Unsubscribing only clears the id, so the callback stays alive while it runs.
      if (entries_[i].id != 0) entries_[i].callback(args...);
    }
    if (--depth_ == 0) Settle();
  }

  void Clear() {
    for (auto& entry : entries_) entry.id = 0;
    added_.clear();
    if (depth_ == 0) Compact();
  }

  std::size_t SubscriberCount() const {
    std::size_t n = added_.size();
    for (const auto& entry : entries_) n += entry.id != 0;
    return n;
  }

 private:
  struct Entry {
    SubscriptionId id;
    Callback callback;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
  }

  void Settle() {
    Compact();
    for (auto& entry : added_) entries_.push_back(std::move(entry));
    added_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // subscribed during an invocation
  SubscriptionId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace platform
