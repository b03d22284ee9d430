// Remote configuration: starts Firebase, registers the package's tunable values as Remote Config
// defaults, fetches the published values once per launch and copies them into SDKManager. Until
// a fetch succeeds every value keeps its default and nothing waits for it. The kit answers on its
// own thread; every continuation runs on the main thread through the main-thread queue. A
// successful activation is what sets FirebaseInitialized.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/object/Component.h"
#include "platform/services/RemoteConfigKit.h"

namespace KestrowMediation {

class SDKManager;
class ServicesContext;

class RemoteValuesScript final : public platform::Component {
 public:
  using RemoteValues = std::vector<std::pair<std::string, platform::RemoteDefault>>;

  platform::Ref<SDKManager> sDKManager;
  platform::Event<> OnServerFetchedValues;  // raised once, after fetched values were activated
  RemoteValues RemoteConfigValues;          // the defaults sent, afterwards the table logged

  void ConfigFireBase();
  // Each key is registered once; a second registration throws std::logic_error.
  void AddRemotevalues(const RemoteValues& values);
  void SetPluginsServerValues();
  void GetPluginServerValues();
  platform::RemoteConfigValue GetKey(std::string_view key);
  void PrintAllServerValues() const;

 protected:
  void Awake() override;

 private:
  template <typename... Args, typename Continue>
  auto OnMainThread(Continue next);
  void OnDependencies(platform::FirebaseDependencyStatus status);
  void OnDefaultsSet();
  void OnFetched(const platform::FetchOutcome& outcome);
  void OnActivated(bool changed);
  void PrintValues() const;
  // The key's value as `reading` reads it; a value it cannot read is logged, once per launch
  // since the values are read once, and leaves the caller's default in place.
  template <typename Reading>
  auto Read(std::string_view key, Reading reading, std::string_view expected);

  ServicesContext* context_ = nullptr;
  platform::RemoteConfigKit* kit_ = nullptr;
};

}  // namespace KestrowMediation
