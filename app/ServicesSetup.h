// Puts the services package into a world over its desktop stand-ins: the analytics and remote
// configuration kits, the two ad networks, the in-window overlays (toasts, alerts, the consent form), the consent
// platform and the ping probe, then the package's own context with the settings file. Provide
// the store, device facts and the UI first; build the persistent services object after.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/NetworkReachability.h"

#include "platform/runtime/World.h"

namespace app {

struct ServicesSetup {
  std::filesystem::path saveDir = {};
  std::filesystem::path settingsFile = {};      // empty: the shipped content/services/services.json
  std::filesystem::path remoteConfigFile = {};  // empty: remote-config.json in the save folder
  // Headless runs answer the consent form by the settings' purposes; a player answers in a window.
  bool answerConsentByItself = true;
  // Headless runs watch full-screen ads as the ad stand-ins' settings say; a player closes them.
  bool watchAdsByItself = true;
  // Set: the ping probe reports this instead of connecting (headless runs stay off the network).
  std::optional<platform::NetworkReachability> forcedReachability = {};
};

// Throws std::runtime_error naming the file and field when the settings file is malformed.
void InstallServices(platform::World& world, const ServicesSetup& setup);

}  // namespace app
