// A headless world with what the services package runs on: the SQLite store in a temp save
// folder, device facts, the stand-in service kits writing analytics.jsonl, the package context
// from the shipped services file, and the persistent object with SDKManager and
// RemoteValuesScript. The ads and consent sides, built elsewhere, are played by recorders that
// note what start-up asks of them and when.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/World.h"
#include "services/ConsentSide.h"
#include "support/PackageWorld.h"
#include "support/RecordingAds.h"
#include "support/TempFolder.h"

namespace servicestest {

using TempFolder = testsupport::TempFolder;
using testsupport::RecordingAds;
using testsupport::ShippedServicesSettings;

class RecordingConsent final : public KestrowMediation::ConsentSide {
 public:
  explicit RecordingConsent(const platform::Time& time) : time_(time) {}
  void StartGDPRConsentInitialization() override { startedAt = time_.time; }
  bool IsInitialized() const override { return initialized; }
  std::optional<double> startedAt;
  bool initialized = false;

 private:
  const platform::Time& time_;
};

struct Launch {
  int systemMemoryMB = 4096;
  std::optional<nlohmann::json> remoteConfig{};   // written to remote-config.json when set
  std::optional<std::string> remoteConfigText{};  // or raw text, for malformed files
  bool inTestingMode = false;
  platform::FirebaseDependencyStatus firebaseDependencies = platform::FirebaseDependencyStatus::Available;
};

// One launch of the game on a save folder; several launches may share one folder.
class ServicesWorld final : public testsupport::PackageWorld {
 public:
  ServicesWorld(const std::filesystem::path& saveDir, const Launch& launch = {})
      : PackageWorld(saveDir,
                     launch.remoteConfigText ? launch.remoteConfigText : testsupport::Dumped(launch.remoteConfig)),
        ads(world.time()),
        consent(world.time()) {
    platform::DeviceSettings device;
    device.systemMemoryMB = launch.systemMemoryMB;
    device.graphicsMemoryMB = 2048;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    device.installerName = "com.android.vending";
    InstallStoreAndDevice(device);
    InstallStandIns(launch.firebaseDependencies);
    KestrowMediation::ServicesSettings settings = testsupport::ShippedServicesSettings();
    settings.inTestingMode = launch.inTestingMode;
    InstallContext(std::move(settings));
    context->SetAdsSide(&ads);
    context->SetConsentSide(&consent);
    BuildPersistentObject();
  }

  ~ServicesWorld() override {
    context->SetAdsSide(nullptr);
    context->SetConsentSide(nullptr);
  }

  RecordingAds ads;
  RecordingConsent consent;
};

}  // namespace servicestest
