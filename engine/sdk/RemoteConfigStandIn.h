// Desktop Firebase Remote Config: the published values are a JSON object in a file (the host's
// --remote-config FILE, else remote-config.json in the save folder). A missing file behaves as no
// network and an unreadable or malformed one as a server error: either way the fetch fails and
// the defaults stay. Answers come from the kit's own thread, as the vendor's do.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/sdk/SdkWorker.h"
#include "platform/services/RemoteConfigKit.h"

namespace engine {

struct RemoteConfigStandInOptions {
  std::filesystem::path file;
  platform::FirebaseDependencyStatus dependencyStatus = platform::FirebaseDependencyStatus::Available;
};

class RemoteConfigStandIn final : public platform::RemoteConfigKit {
 public:
  explicit RemoteConfigStandIn(RemoteConfigStandInOptions options) : options_(std::move(options)) {}

  void CheckAndFixDependencies(std::function<void(platform::FirebaseDependencyStatus)> done) override;
  void SetDefaults(const platform::RemoteDefaults& defaults, std::function<void()> done) override;
  void Fetch(double cacheExpirationSeconds, std::function<void(platform::FetchOutcome)> done) override;
  void ActivateFetched(std::function<void(bool changed)> done) override;
  platform::FetchInfo Info() const override;
  platform::RemoteConfigValue GetValue(std::string_view key) const override;
  void SetLogLevel(platform::FirebaseLogLevel level) override;

  platform::FirebaseLogLevel logLevel() const;
  int fetchCount() const;
  // Blocks until every answer asked for so far has been given.
  void WaitUntilIdle() { worker_.WaitUntilIdle(); }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  platform::FetchOutcome ReadPublishedValues();

  const RemoteConfigStandInOptions options_;
  mutable std::mutex mutex_;
  Values defaults_;
  Values fetched_;
  Values active_;
  platform::FetchInfo info_;
  platform::FirebaseLogLevel logLevel_ = platform::FirebaseLogLevel::Info;
  int fetchCount_ = 0;
  SdkWorker worker_;  // last: joined before the state it touches goes away
};

}  // namespace engine
