// Typed readings of remote values and the dependency-status names of the Firebase kit.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "platform/services/RemoteConfigKit.h"

namespace platform {

namespace {

// Both lookups below treat the position as the enum's numeric value, so the names must stay in the
// order of the enumerators.
constexpr std::array kDependencyNames = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                         "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
                                         "UnavailableUpdating", "UnavailableOther"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, which a plain char may hold for bytes outside
  // ASCII, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "12px" stops at the p and gives nothing, as do an empty
  // text, a leading space and a value T cannot hold.
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status) {
  return kDependencyNames[static_cast<std::size_t>(status)];
}

// Matches the exact, case-sensitive name; on false, status keeps whatever the caller had in it.
bool ParseFirebaseDependencyStatus(std::string_view name, FirebaseDependencyStatus& status) {
  for (std::size_t i = 0; i < kDependencyNames.size(); ++i) {
    if (name == kDependencyNames[i]) {
      status = static_cast<FirebaseDependencyStatus>(i);
      return true;
    }
  }
  return false;
}

// Remote Config's own vocabulary of true words; anything else reads as false.
bool RemoteConfigValue::BooleanValue() const {
  const std::string word = Lower(text);
  return word == "1" || word == "true" || word == "t" || word == "yes" || word == "y" || word == "on";
}

double RemoteConfigValue::DoubleValue() const { return ParseNumber<double>(text).value_or(0.0); }

// "3.5" reads as 0, because the integer parse stops at the point.
std::int64_t RemoteConfigValue::LongValue() const { return ParseNumber<std::int64_t>(text).value_or(0); }

// Tells an explicit false word from text that is no boolean at all, which BooleanValue reads as
// false too.
std::optional<bool> RemoteConfigValue::ReadBoolean() const {
  if (BooleanValue()) return true;
  const std::string word = Lower(text);
  if (word == "0" || word == "false" || word == "f" || word == "no" || word == "n" || word == "off") return false;
  return std::nullopt;
}

std::optional<double> RemoteConfigValue::ReadDouble() const {
  const std::optional<double> value = ParseNumber<double>(text);
  // from_chars accepts "inf" and "nan"; DoubleValue lets them through, this reading does not.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> RemoteConfigValue::ReadLong() const { return ParseNumber<std::int64_t>(text); }

}  // namespace platform
