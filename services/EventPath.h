// The texts of one custom event (mode, level, then the action's path), kept between events so
// that each text reuses its buffer: building the next event allocates nothing once the longest
// path has been seen. One owner, one thread at a time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KestrowMediation {

class EventPath {
 public:
  // Starts the next event's path.
  EventPath& Clear() {
    size_ = 0;
    return *this;
  }
  // Adds `text` followed by `more` as the next text.
  EventPath& Add(std::string_view text, std::string_view more = {}) {
    if (size_ == texts_.size()) texts_.emplace_back();
    texts_[size_++].assign(text).append(more);
    return *this;
  }
  std::span<const std::string> texts() const { return {texts_.data(), size_}; }

 private:
  std::vector<std::string> texts_;
  std::size_t size_ = 0;
};

}  // namespace KestrowMediation
