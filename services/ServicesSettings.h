// The publisher's account values and the desktop stand-ins' behaviour, loaded from the services
// file (--services FILE, else content/services/services.json): the Adjust app token, the
// GameAnalytics configuration, the store links, the testing switch, and how the stand-in Firebase
// answers. Nothing here is a constant of the code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/RemoteConfigKit.h"
#include "services/AdsSettings.h"
#include "services/ConsentSettings.h"

namespace KestrowMediation {

struct GameAnalyticsSettings {
  std::vector<std::string> platforms;
  std::vector<std::string> organizations;
  std::vector<std::string> studios;
  std::vector<std::string> gameNames;
  std::vector<std::string> versions;
};

struct LinkSettings {
  std::string rateus;
  std::string moregames;
  std::string privacypolicy;
};

struct StandInSettings {
  platform::FirebaseDependencyStatus firebaseDependencies = platform::FirebaseDependencyStatus::Available;
};

struct ServicesSettings {
  bool inTestingMode = false;
  std::string adjustAppToken;
  GameAnalyticsSettings gameAnalytics;
  LinkSettings links;
  ConsentSettings consent;  // the "consent" and "connectivity" sections
  StandInSettings standIns;
  AdsSettings ads;
};

// Both throw std::runtime_error naming the file, the field and what was expected.
ServicesSettings ParseServicesSettings(const nlohmann::json& document, std::string_view source);
ServicesSettings LoadServicesSettings(const std::filesystem::path& file);

}  // namespace KestrowMediation
