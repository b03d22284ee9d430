// A headless launch of the game's services package with its ads side: the SQLite store in a temp
// save folder, device facts, the analytics and remote-configuration stand-ins, both ad-network
// stand-ins with a scripted viewer, the UI systems (the stand-ins' ads are real canvases), and
// the persistent object built as the game builds it. Frames wait for the stand-ins' threads to
// answer what is due, so runs are deterministic.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/InstallDevice.h"
#include "engine/input/InstallInput.h"
#include "engine/sdk/ServiceStandIns.h"
#include "engine/sdk/ads/AdStandIns.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "services/AdsManager.h"
#include "services/CustomAdsScript.h"
#include "services/MediationAds.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "support/TempFolder.h"

namespace adstest {

using TempFolder = testsupport::TempFolder;

inline KestrowMediation::ServicesSettings ShippedSettings() {
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../content/services/services.json";
  return KestrowMediation::LoadServicesSettings(file);
}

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

class AdsWorld {
 public:
  static constexpr float kFrame = 0.125f;  // exact in binary, so seconds add up exactly

  AdsWorld(const std::filesystem::path& saveDir, const Launch& launch = {})
      : waitForNetworks_(launch.waitForNetworks) {
    if (launch.remoteConfig) std::ofstream(saveDir / "remote-config.json") << launch.remoteConfig->dump();
    world.log().AddSink([this](std::string_view line) { log.emplace_back(line); });
    world.Provide(std::make_unique<platform::Screen>(1080, 1920));
    engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    engine::ProvideKeyValueStore(world, saveDir);
    platform::DeviceSettings device;
    device.systemMemoryMB = launch.systemMemoryMB;
    device.graphicsMemoryMB = 2048;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::InstallDeviceInfo(world, device);

    KestrowMediation::ServicesSettings settings = ShippedSettings();
    settings.inTestingMode = launch.inTestingMode;
    launch.settings(settings);
    auto standIns = engine::ProvideServiceStandIns(world, {saveDir, {}, settings.standIns.firebaseDependencies});
    remote = &standIns.remoteConfig;
    analyticsFile = standIns.analyticsLog.path();
    networks.emplace(engine::ProvideAdStandIns(world, {{settings.ads.admobStandIn, true, 11},
                                                       {settings.ads.maxStandIn, true, 23}}));
    context = &KestrowMediation::ServicesContext::Install(world, settings);

    platform::GameObject& persistent = world.CreateGameObject("Kestrow Mediation");
    world.DontDestroyOnLoad(persistent);
    sdk = &persistent.AddComponent<KestrowMediation::SDKManager>();
    remoteValues = &persistent.AddComponent<KestrowMediation::RemoteValuesScript>();
    sdk->remotevaluesManager = remoteValues;
    remoteValues->sDKManager = sdk;
    KestrowMediation::AddAdsComponents(persistent);
    facade = persistent.GetComponent<KestrowMediation::CustomAdsScript>();
    ads = persistent.GetComponent<KestrowMediation::AdsManager>();
  }

  void Frame() {
    if (waitForNetworks_) {
      networks->WaitUntilIdle();
      remote->WaitUntilIdle();
    }
    world.RunFrame(kFrame);
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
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
    RunUntil([this] { return Logged("Ads Status : MaxSqaureBanner", true); }, 200);
  }

  std::vector<nlohmann::json> Analytics(std::string_view service, std::string_view call) const {
    std::vector<nlohmann::json> matching;
    std::ifstream in(analyticsFile);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
      if (parsed.is_discarded()) ADD_FAILURE() << "not JSON: " << line;
      if (parsed["service"] == service && parsed["call"] == call) matching.push_back(std::move(parsed));
    }
    return matching;
  }
  bool Logged(std::string_view line, bool prefix = false) const {
    for (const auto& written : log) {
      if (prefix ? written.starts_with(line) : written == line) return true;
    }
    return false;
  }

  std::vector<std::string> log;
  platform::World world;
  engine::RemoteConfigStandIn* remote = nullptr;
  std::optional<engine::AdStandIns> networks;
  std::filesystem::path analyticsFile;
  KestrowMediation::ServicesContext* context = nullptr;
  KestrowMediation::SDKManager* sdk = nullptr;
  KestrowMediation::RemoteValuesScript* remoteValues = nullptr;
  KestrowMediation::CustomAdsScript* facade = nullptr;
  KestrowMediation::AdsManager* ads = nullptr;

 private:
  bool waitForNetworks_;
};

}  // namespace adstest
