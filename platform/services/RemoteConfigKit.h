// The Firebase app with its Remote Config, as the services package uses it. The asynchronous
// operations answer through their callback, which may run on any thread (the caller carries it
// to the main thread); the getters are read on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class FirebaseDependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther
};
const char* FirebaseDependencyStatusName(FirebaseDependencyStatus status);
bool ParseFirebaseDependencyStatus(std::string_view name, FirebaseDependencyStatus& status);

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::string throttledEndTime;
};

// The end of a fetch task: completed is false when the task faulted.
struct FetchOutcome {
  bool completed = false;
  std::string errorMessage;
};

using RemoteDefault = std::variant<bool, double, std::int64_t, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

enum class RemoteValueSource { Static, Default, Remote };

// A remote value is text; the typed readings parse it as Remote Config does.
struct RemoteConfigValue {
  std::string text;
  RemoteValueSource source = RemoteValueSource::Static;

  bool BooleanValue() const;
  double DoubleValue() const;
  std::int64_t LongValue() const;

  // The same readings, empty when the text is not one: a boolean word of either vocabulary, a
  // finite number, a whole number.
  std::optional<bool> ReadBoolean() const;
  std::optional<double> ReadDouble() const;
  std::optional<std::int64_t> ReadLong() const;
};

class RemoteConfigKit {
 public:
  virtual ~RemoteConfigKit() = default;

  virtual void CheckAndFixDependencies(std::function<void(FirebaseDependencyStatus)> done) = 0;
  virtual void SetDefaults(const RemoteDefaults& defaults, std::function<void()> done) = 0;
  virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) = 0;
  virtual void ActivateFetched(std::function<void(bool changed)> done) = 0;
  virtual FetchInfo Info() const = 0;
  virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
  virtual void SetLogLevel(FirebaseLogLevel level) = 0;
};

}  // namespace platform
