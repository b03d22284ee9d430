#include "engine/sdk/ServiceStandIns.h"

#include <memory>

#include "engine/sdk/AdjustStandIn.h"
#include "engine/sdk/AppMetricaStandIn.h"
#include "engine/sdk/FirebaseAnalyticsStandIn.h"
#include "engine/sdk/GameAnalyticsStandIn.h"

namespace engine {

ServiceStandIns ProvideServiceStandIns(platform::World& world, const ServiceStandInOptions& options) {
  // The writer goes in first: systems are torn down in reverse order, so it outlives its clients.
  platform::Log& log = world.log();
  auto& writer = world.Provide(std::make_unique<JsonLinesWriter>(options.saveDir / "analytics.jsonl",
                                                                 [&log](std::string_view line) { log.Warning(line); }));
  world.Provide<platform::AppMetricaKit>(std::make_unique<AppMetricaStandIn>(writer));
  world.Provide<platform::GameAnalyticsKit>(std::make_unique<GameAnalyticsStandIn>(writer));
  world.Provide<platform::FirebaseAnalyticsKit>(std::make_unique<FirebaseAnalyticsStandIn>(writer));
  world.Provide<platform::AdjustKit>(std::make_unique<AdjustStandIn>(writer));

  RemoteConfigStandInOptions remote{options.remoteConfigFile, options.firebaseDependencies};
  if (remote.file.empty()) remote.file = options.saveDir / "remote-config.json";
  auto standIn = std::make_unique<RemoteConfigStandIn>(std::move(remote));
  // Taken before the move: standIn is null afterwards, while the object itself stays where it is.
  RemoteConfigStandIn& remoteConfig = *standIn;
  world.Provide<platform::RemoteConfigKit>(std::move(standIn));
  return {writer, remoteConfig};
}

}  // namespace engine
