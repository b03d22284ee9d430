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
    entries_.push_back({id, std::move(callback)});
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    for (auto& entry : entries_) {
      if (entry.id == id) entry.id = 0;
    }
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].id != 0) {
        Callback callback = entries_[i].callback;  // survives an unsubscribe inside the call
        callback(args...);
      }
    }
    if (--depth_ == 0) Compact();
  }

  void Clear() {
    for (auto& entry : entries_) entry.id = 0;
    if (depth_ == 0) Compact();
  }

  std::size_t SubscriberCount() const {
    std::size_t n = 0;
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

  std::vector<Entry> entries_;
  SubscriptionId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace platform
