// Puts the desktop stand-ins of the outside analytics and remote-configuration services into a
// world: AppMetrica, GameAnalytics, Firebase Analytics and Adjust write one JSON line per call to
// analytics.jsonl in the save folder (one shared writer), and Remote Config reads its published
// values from a file. Provide them before the services package, which looks them up.
#pragma once

#include <filesystem>

#include "engine/sdk/JsonLinesWriter.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace engine {

struct ServiceStandInOptions {
  std::filesystem::path saveDir;
  std::filesystem::path remoteConfigFile;  // empty: remote-config.json in the save folder
  platform::FirebaseDependencyStatus firebaseDependencies = platform::FirebaseDependencyStatus::Available;
};

// What a host or a test may still want to reach after the kits went into the world.
struct ServiceStandIns {
  JsonLinesWriter& analyticsLog;
  RemoteConfigStandIn& remoteConfig;
};

ServiceStandIns ProvideServiceStandIns(platform::World& world, const ServiceStandInOptions& options);

}  // namespace engine
