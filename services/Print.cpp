/*
 * The entry points test IsEnabled before building a line, join the parts with Append and hand the
 * result to Write, which picks the route by thread.
 */
#include "services/Print.h"

#include <utility>

namespace KestrowMediation {

bool Print::IsEnabled() const {
  return store_.GetInt("InTestingMode", 0) != 0 || flags_.SHOW_VERBOSE.load(std::memory_order_relaxed);
}

void Print::DisplayMessage(std::initializer_list<std::string_view> messages) const {
  if (!IsEnabled()) return;
  std::string line;
  for (const std::string_view part : messages) Append(line, part);
  Write(std::move(line));
}

void Print::Append(std::string& line, std::string_view part) {
  if (!line.empty()) line += " : ";
  line += part;
}

void Print::Write(std::string line) const {
  if (std::this_thread::get_id() == mainThread_) {
    log_.Write(line);
    return;
  }
  // The task owns the text but holds the log by reference, so the log must outlive the queued
  // lines.
  queue_.Enqueue([&log = log_, line = std::move(line)] { log.Write(line); });
}

}  // namespace KestrowMediation
