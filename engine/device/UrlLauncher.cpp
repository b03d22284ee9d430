/*
 * Checks a URL, starts the opener with it and later collects the ended process. IsOpenableUrl
 * splits off the scheme with LowerScheme and judges the rest by it. LaunchUrl does not check the
 * URL itself, so callers ask IsOpenableUrl first. The pid it returns is what ReapIfEnded takes.
 */
#include "engine/device/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;

std::string LowerScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
  for (char& c : scheme) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(u));
  }
  return scheme;
}

bool HasOnlyPrintable(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes above 0x7f pass, so UTF-8 text is accepted.
    return u > 0x20 && u != 0x7f;
  });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength || !HasOnlyPrintable(url)) return false;
  const std::string scheme = LowerScheme(url);
  // Without a valid scheme this skips just one character, which exists because the URL is not
  // empty, and the branches below all fail.
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (scheme == "http" || scheme == "https") {
    return rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
  }
  if (scheme == "mailto" || scheme == "settings") return !rest.empty();
  return false;
}

int LaunchUrl(const std::string& program, const std::string& url) {
  // The argument array takes non-const pointers, hence the copies.
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = -1;
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  return pid;
}

std::optional<int> ReapIfEnded(int pid) {
  int status = 0;
  const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
  if (reaped == 0) return std::nullopt;
  if (reaped < 0) return -1;  // not our child any more: nothing left to wait for
  // A child ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
