// Opening URLs in the desktop's own programs. Only web, mail and system-settings URLs pass the
// check; the URL reaches the opener as one argument of its own, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// http(s) with a host, mailto with an address, or settings:<page>; no spaces or control
// characters, at most 2048 characters. The scheme is case-insensitive.
bool IsOpenableUrl(std::string_view url);

// Starts `program url` (program looked up on PATH). The child's pid, or -1 if it did not start.
int LaunchUrl(const std::string& program, const std::string& url);

// Collects a finished child without waiting: its exit status once it has ended, else nothing.
std::optional<int> ReapIfEnded(int pid);

}  // namespace engine
