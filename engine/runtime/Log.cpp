/*
 * Passes each line to the registered sinks in the order they were added; with no sinks, the line
 * is dropped.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace platform {

void Log::Write(std::string_view line) {
  for (const auto& entry : sinks_) entry.sink(line);
}

void Log::Warning(std::string_view line) { Write(std::string("warning: ").append(line)); }

void Log::Error(std::string_view line) { Write(std::string("error: ").append(line)); }

// The returned id is what RemoveSink needs later.
int Log::AddSink(Sink sink) {
  sinks_.push_back({++lastId_, std::move(sink)});
  return lastId_;
}

void Log::RemoveSink(int id) {
  std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

}  // namespace platform
