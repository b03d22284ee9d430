/*
 * Serves remote config values from a local JSON file. A value passes through two maps: Fetch reads
 * the file into fetched_, and only ActivateFetched copies that into active_, where GetValue looks
 * before falling back to defaults_. Callbacks are posted to worker_ rather than called directly,
 * and mutex_ guards the maps, the fetch info, the count and the log level between threads.
 */
#include "engine/sdk/RemoteConfigStandIn.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/json/BoundedJson.h"

namespace engine {

namespace {

// Every default is kept as text, whatever its type. std::to_chars gives the shortest digits that
// read back to the same double, independent of locale: 0.5 becomes 0.5 and 1.0 becomes 1.
std::string DefaultText(const platform::RemoteDefault& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const double* d = std::get_if<double>(&value)) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
    return std::string(buffer, result.ptr);
  }
  if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  return std::get<std::string>(value);
}

std::string PublishedText(const nlohmann::json& value) {
  // A string loses its JSON quotes, while other values keep their JSON form: "on" becomes on, and
  // [1,2] stays [1,2].
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void RemoteConfigStandIn::CheckAndFixDependencies(std::function<void(platform::FirebaseDependencyStatus)> done) {
  // The task holds a bare this, so the object must still exist when the worker runs it.
  worker_.Post([this, done = std::move(done)] { done(options_.dependencyStatus); });
}

void RemoteConfigStandIn::SetDefaults(const platform::RemoteDefaults& defaults, std::function<void()> done) {
  {
    const std::lock_guard lock(mutex_);
    // Merges into earlier defaults: a key given again is replaced, and keys not named here stay.
    for (const auto& [key, value] : defaults) defaults_[key] = DefaultText(value);
  }
  worker_.Post(std::move(done));
}

void RemoteConfigStandIn::Fetch(double cacheExpirationSeconds, std::function<void(platform::FetchOutcome)> done) {
  worker_.Post([this, done = std::move(done)] { done(ReadPublishedValues()); });
}

platform::FetchOutcome RemoteConfigStandIn::ReadPublishedValues() {
  // Takes mutex_ itself, so it must not be called with the lock held. It leaves fetched_ alone, so
  // values from an earlier successful fetch can still be activated after a failure.
  const auto fail = [this](platform::FetchOutcome outcome) {
    const std::lock_guard lock(mutex_);
    ++fetchCount_;
    info_.lastFetchStatus = platform::LastFetchStatus::Failure;
    info_.lastFetchFailureReason = platform::FetchFailureReason::Error;
    return outcome;
  };
  std::error_code error;
  // A missing file counts as a completed fetch without a message, yet Info reports it as a
  // failure; unreadable or malformed content gives completed = false.
  if (!std::filesystem::exists(options_.file, error)) return fail({.completed = true, .errorMessage = {}});
  std::ifstream in(options_.file);
  std::stringstream text;
  text << in.rdbuf();
  const platform::BoundedJson parsed = platform::ParseBoundedJson(text.str());
  // Tested before the general check so that the message can name the place where the nesting went
  // too deep.
  if (parsed.tooDeep()) {
    return fail({.completed = false,
                 .errorMessage = options_.file.string() + ": " + parsed.tooDeepAt + ": expected " +
                                 platform::kJsonDepthExpectation});
  }
  const nlohmann::json& published = parsed.document;
  if (!in || !parsed.ok() || !published.is_object()) {
    return fail(
        {.completed = false, .errorMessage = options_.file.string() + ": expected a JSON object of remote values"});
  }
  // Locked only once reading and parsing are done, so GetValue on another thread does not wait for
  // the disk.
  const std::lock_guard lock(mutex_);
  ++fetchCount_;
  // The file replaces the whole set: a key removed from it disappears at the next activation.
  fetched_.clear();
  for (const auto& [key, value] : published.items()) fetched_[key] = PublishedText(value);
  info_.lastFetchStatus = platform::LastFetchStatus::Success;
  return {.completed = true, .errorMessage = {}};
}

void RemoteConfigStandIn::ActivateFetched(std::function<void(bool changed)> done) {
  worker_.Post([this, done = std::move(done)] {
    bool changed = false;
    {
      const std::lock_guard lock(mutex_);
      // Compared before the copy, as the maps are equal afterwards. fetched_ is kept, so
      // activating twice without a new fetch reports false the second time.
      changed = active_ != fetched_;
      active_ = fetched_;
    }
    // Called after the lock is released, so the callback can call GetValue or Info without
    // deadlock.
    done(changed);
  });
}

platform::FetchInfo RemoteConfigStandIn::Info() const {
  const std::lock_guard lock(mutex_);
  return info_;
}

platform::RemoteConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  // An active value hides a default of the same key, even when it is an empty string. A key in
  // neither map gives a value-initialized result.
  if (const auto it = active_.find(key); it != active_.end()) {
    return {it->second, platform::RemoteValueSource::Remote};
  }
  if (const auto it = defaults_.find(key); it != defaults_.end()) {
    return {it->second, platform::RemoteValueSource::Default};
  }
  return {};
}

void RemoteConfigStandIn::SetLogLevel(platform::FirebaseLogLevel level) {
  const std::lock_guard lock(mutex_);
  logLevel_ = level;
}

platform::FirebaseLogLevel RemoteConfigStandIn::logLevel() const {
  const std::lock_guard lock(mutex_);
  return logLevel_;
}

int RemoteConfigStandIn::fetchCount() const {
  const std::lock_guard lock(mutex_);
  return fetchCount_;
}

}  // namespace engine
