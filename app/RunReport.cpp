/*
 * Picks scene loads out of the engine's log lines and joins them with the run's notes into the
 * closing summary.
 */
#include "app/RunReport.h"

#include <cstdio>

namespace app {
namespace {
constexpr std::string_view kSceneLoaded = "scene loaded: ";
}

// "scene loaded: Shop (additive)" is kept as "+Shop"; without a bracket the whole rest of the line
// is the name.
void RunReport::OnLogLine(std::string_view line) {
  if (!line.starts_with(kSceneLoaded)) return;
  line.remove_prefix(kSceneLoaded.size());
  const std::size_t bracket = line.find(" (");
  std::string name(line.substr(0, bracket));
  if (line.find("additive") != std::string_view::npos) name = "+" + name;
  scenes_.push_back(std::move(name));
}

std::string RunReport::Summary(long long frames, double gameSeconds, bool headless) const {
  char head[128];
  std::snprintf(head, sizeof head, "archery: %s run of %lld frames (%.1f s of game time)",
                headless ? "headless" : "windowed", frames, gameSeconds);
  std::string out = head;
  out += "\n  scenes: ";
  if (scenes_.empty()) out += "none";
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    // Additive scenes follow their base after a space, others after an arrow: "Splash -> Menu
    // +Shop".
    if (i > 0) out += scenes_[i].starts_with('+') ? " " : " -> ";
    out += scenes_[i];
  }
  for (const std::string& note : notes_) out += "\n  " + note;
  return out + "\n";
}

}  // namespace app
