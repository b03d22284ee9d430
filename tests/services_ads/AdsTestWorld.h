// A headless launch of the game's services package with its ads side: the SQLite store in a temp
// save folder, device facts, the analytics and remote-configuration stand-ins, both ad-network
// stand-ins with a scripted viewer, the UI systems (the stand-ins' ads are real canvases), and
// the persistent object built as the game builds it. Frames wait for the stand-ins' threads to
// answer what is due, so runs are deterministic.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/input/InstallInput.h"
#include "engine/sdk/ads/AdStandIns.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "services/AdsManager.h"
#include "services/CustomAdsScript.h"
#include "services/MediationAds.h"
#include "support/PackageWorld.h"
#include "support/TempFolder.h"

namespace adstest {

using TempFolder = testsupport::TempFolder;

struct Launch {
  // Edits of the shipped settings, before anything is built.
  std::function<void(KestrowMediation::ServicesSettings&)> settings = [](KestrowMediation::ServicesSettings&) {};
  std::optional<nlohmann::json> remoteConfig{};  // published remote values
  int systemMemoryMB = 4096;
  bool inTestingMode = true;
  bool waitForNetworks = true;  // false: frames do not wait for the stand-ins' threads
};

// Both networks fill every load at once and a scripted viewer watches every ad to its end.
inline void Reliable(KestrowMediation::ServicesSettings& settings) {
  for (platform::AdStandInBehaviour* network : {&settings.ads.admobStandIn, &settings.ads.maxStandIn}) {
    network->fillRate = 1;
    network->latencySeconds = 0.25;
    network->initializeSeconds = 0.25;
  }
}

class AdsWorld final : public testsupport::PackageWorld {
 public:
  AdsWorld(const std::filesystem::path& saveDir, const Launch& launch = {})
      : PackageWorld(saveDir, testsupport::Dumped(launch.remoteConfig)), waitForNetworks_(launch.waitForNetworks) {
    world.Provide(std::make_unique<platform::Screen>(1080, 1920));
    engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    platform::DeviceSettings device;
    device.systemMemoryMB = launch.systemMemoryMB;
    device.graphicsMemoryMB = 2048;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    InstallStoreAndDevice(device);

    KestrowMediation::ServicesSettings settings = testsupport::ShippedServicesSettings();
    settings.inTestingMode = launch.inTestingMode;
    launch.settings(settings);
    InstallStandIns(settings.standIns.firebaseDependencies);
    networks.emplace(
        engine::ProvideAdStandIns(world, {{settings.ads.admobStandIn, true, 11}, {settings.ads.maxStandIn, true, 23}}));
    InstallContext(std::move(settings));

    platform::GameObject& persistent = BuildPersistentObject();
    KestrowMediation::AddAdsComponents(persistent);
    facade = persistent.GetComponent<KestrowMediation::CustomAdsScript>();
    ads = persistent.GetComponent<KestrowMediation::AdsManager>();
  }

  // Runs frames until `done` holds (at most `limit` seconds); the game time when it first held.
  std::optional<double> RunUntil(const std::function<bool()>& done, double limit = 120) {
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (done()) return world.time().time;
      Frame();
    }
    return done() ? std::optional<double>(world.time().time) : std::nullopt;
  }
  // Starts the package as the game's splash does and runs until the start predicate holds.
  std::optional<double> StartAndWait() {
    facade->StartMediationPlugin();
    return RunUntil(facade->IsPluginInitialized());
  }
  // Runs until the start-up strategy has requested and heard back from every format.
  void RunUntilStrategyDone() {
    RunUntil([this] { return log.HasStarting("Ads Status : MaxSqaureBanner"); }, 200);
  }

  std::optional<engine::AdStandIns> networks;
  KestrowMediation::CustomAdsScript* facade = nullptr;
  KestrowMediation::AdsManager* ads = nullptr;

 private:
  void WaitForKits() override {
    if (!waitForNetworks_) return;
    networks->WaitUntilIdle();
    remote->WaitUntilIdle();
  }

  bool waitForNetworks_;
};

}  // namespace adstest
