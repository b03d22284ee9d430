// What every services test world is built on: a world whose log is kept, the SQLite store in a
// save folder, device facts, the analytics and remote-configuration stand-ins writing into that
// folder, the package context, and the persistent object with SDKManager and RemoteValuesScript
// linked as the game links them. A suite's world adds its own sides and kits between these steps
// and says what each frame waits for, so that its runs are deterministic.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/InstallDevice.h"
#include "engine/sdk/ServiceStandIns.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "platform/runtime/World.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "services/ServicesSettings.h"
#include "support/LogCapture.h"
#include "support/ShippedFiles.h"

namespace testsupport {

// The settings file the game ships, as the game's start-up reads it.
inline KestrowMediation::ServicesSettings ShippedServicesSettings() {
  return KestrowMediation::LoadServicesSettings(ShippedServicesFile());
}

inline std::optional<std::string> Dumped(const std::optional<nlohmann::json>& value) {
  return value ? std::optional<std::string>(value->dump()) : std::nullopt;
}

class PackageWorld {
 public:
  static constexpr float kFrame = 0.125f;  // exact in binary, so game seconds add up exactly

  PackageWorld(const PackageWorld&) = delete;
  PackageWorld& operator=(const PackageWorld&) = delete;

  void Frame() {
    WaitForKits();
    world.RunFrame(kFrame);
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
  }

  // Every line of analytics.jsonl; a line that is not valid JSON fails the test.
  std::vector<nlohmann::json> Analytics() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(analyticsFile);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
      lines.push_back(std::move(parsed));
    }
    return lines;
  }
  std::vector<nlohmann::json> Analytics(std::string_view service, std::string_view call) const {
    std::vector<nlohmann::json> matching;
    for (nlohmann::json& line : Analytics()) {
      if (line.is_object() && line["service"] == service && line["call"] == call) matching.push_back(std::move(line));
    }
    return matching;
  }

  KestrowMediation::AnalyticsManager& analytics() { return context->analytics(); }
  KestrowMediation::SDKFlags& flags() { return context->flags(); }

  platform::World world;
  LogCapture log{world};
  platform::KeyValueStore* store = nullptr;
  platform::DeviceInfo* deviceInfo = nullptr;
  engine::RemoteConfigStandIn* remote = nullptr;
  std::filesystem::path analyticsFile;
  KestrowMediation::ServicesContext* context = nullptr;
  KestrowMediation::SDKManager* sdk = nullptr;
  KestrowMediation::RemoteValuesScript* remoteValues = nullptr;

 protected:
  // `remoteConfig`, when set, is what the remote-configuration stand-in publishes.
  PackageWorld(const std::filesystem::path& saveDir, const std::optional<std::string>& remoteConfig)
      : saveDir_(saveDir) {
    if (remoteConfig) std::ofstream(saveDir / "remote-config.json") << *remoteConfig;
  }
  virtual ~PackageWorld() = default;

  void InstallStoreAndDevice(const platform::DeviceSettings& device) {
    store = &engine::ProvideKeyValueStore(world, saveDir_);
    deviceInfo = &engine::InstallDeviceInfo(world, device);
  }
  void InstallStandIns(platform::FirebaseDependencyStatus firebaseDependencies) {
    auto standIns = engine::ProvideServiceStandIns(world, {saveDir_, {}, firebaseDependencies});
    remote = &standIns.remoteConfig;
    analyticsFile = standIns.analyticsLog.path();
  }
  void InstallContext(KestrowMediation::ServicesSettings settings) {
    context = &KestrowMediation::ServicesContext::Install(world, std::move(settings));
  }
  // The object that lives across scenes; a suite adds the package's other components to it.
  platform::GameObject& BuildPersistentObject() {
    platform::GameObject& persistent = world.CreateGameObject("Kestrow Mediation");
    world.DontDestroyOnLoad(persistent);
    sdk = &persistent.AddComponent<KestrowMediation::SDKManager>();
    remoteValues = &persistent.AddComponent<KestrowMediation::RemoteValuesScript>();
    sdk->remotevaluesManager = remoteValues;
    remoteValues->sDKManager = sdk;
    return persistent;
  }

  // What a frame waits for before it runs: every kit has answered what was asked so far.
  virtual void WaitForKits() { remote->WaitUntilIdle(); }

 private:
  std::filesystem::path saveDir_;
};

}  // namespace testsupport
