// What a run did, told in a few lines at its end: how long it ran, the scenes it went through,
// and what the bots reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

class RunReport {
 public:
  // Watches the engine log for scene loads.
  void OnLogLine(std::string_view line);
  void AddNote(std::string note) { notes_.push_back(std::move(note)); }
  std::string Summary(long long frames, double gameSeconds, bool headless) const;

 private:
  std::vector<std::string> scenes_;
  std::vector<std::string> notes_;
};

}  // namespace app
