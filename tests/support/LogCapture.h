// Every line a world logs while the capture lives, in order, for tests to look up. The capture
// takes its sink off the log when it goes, so it may be destroyed before or after its world's
// frames stop.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/World.h"

namespace testsupport {

class LogCapture {
 public:
  explicit LogCapture(platform::World& world) : log_(world.log()) {
    id_ = log_.AddSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { log_.RemoveSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  // A line that is exactly `line`.
  bool Has(std::string_view line) const { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); }
  bool HasStarting(std::string_view prefix) const {
    return std::any_of(lines_.begin(), lines_.end(), [prefix](const std::string& l) { return l.starts_with(prefix); });
  }
  // A line with `text` anywhere in it.
  bool Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  int Count(std::string_view line) const { return static_cast<int>(std::count(lines_.begin(), lines_.end(), line)); }

 private:
  platform::Log& log_;
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace testsupport
