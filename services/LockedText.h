// A text written on the main thread and read on an ad network's thread: the placement of the
// current show, which the revenue callbacks report from the network's thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace KestrowMediation {

class LockedText {
 public:
  void Set(std::string_view text) {
    const std::lock_guard lock(mutex_);
    text_ = text;
  }
  std::string Get() const {
    const std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace KestrowMediation
