// A headless world with what the services package runs on: the SQLite store in a temp save
// folder, device facts, the stand-in service kits writing analytics.jsonl, the package context
// from the shipped services file, and the persistent object with SDKManager and
// RemoteValuesScript. The ads and consent sides, built elsewhere, are played by recorders that
// note what start-up asks of them and when.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/InstallDevice.h"
#include "engine/sdk/ServiceStandIns.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteValuesScript.h"
#include "services/SDKManager.h"
#include "services/ServicesContext.h"
#include "support/TempFolder.h"

namespace servicestest {

using TempFolder = testsupport::TempFolder;

inline KestrowMediation::ServicesSettings ShippedSettings() {
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../content/services/services.json";
  return KestrowMediation::LoadServicesSettings(file);
}

struct Call {
  std::string what;
  double time;
};

class RecordingAds final : public KestrowMediation::AdsSide {
 public:
  explicit RecordingAds(const platform::Time& time) : time_(time) {}
  void StartLoadingAds() override { Note("StartLoadingAds"); }
  void InitializeAdmob() override { Note("InitializeAdmob"); }
  bool IsDeviceAbove2GB() const override { return true; }
  void InitializeMaxMediation() override { Note("InitializeMaxMediation"); }
  void ResetTimerOnStartAdTime() override { Note("ResetTimerOnStartAdTime"); }
  void ShowSplashAd(int sessionNumber, bool serverValue) override {
    Note("ShowSplashAd " + std::to_string(sessionNumber) + (serverValue ? " true" : " false"));
  }
  void ArmRandomAds(double period) override { Note("ArmRandomAds " + std::to_string(static_cast<int>(period))); }
  void SetMaxVerbose(bool verbose) override { Note(verbose ? "SetMaxVerbose true" : "SetMaxVerbose false"); }
  void SetMaxConsent(bool hasUserConsent, bool doNotSell) override {
    Note(std::string("SetMaxConsent ") + (hasUserConsent ? "1" : "0") + (doNotSell ? "1" : "0"));
  }

  std::optional<double> TimeOf(std::string_view what) const {
    for (const Call& call : calls) {
      if (call.what == what) return call.time;
    }
    return std::nullopt;
  }
  std::vector<Call> calls;

 private:
  void Note(std::string what) { calls.push_back({std::move(what), time_.time}); }
  const platform::Time& time_;
};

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
  std::optional<nlohmann::json> remoteConfig{};  // written to remote-config.json when set
  std::optional<std::string> remoteConfigText{};  // or raw text, for malformed files
  bool inTestingMode = false;
  platform::FirebaseDependencyStatus firebaseDependencies = platform::FirebaseDependencyStatus::Available;
};

// One launch of the game on a save folder; several launches may share one folder.
class ServicesWorld {
 public:
  static constexpr float kFrame = 0.125f;  // exact in binary, so game seconds add up exactly

  ServicesWorld(const std::filesystem::path& saveDir, const Launch& launch = {}) : ads(world.time()), consent(world.time()) {
    if (launch.remoteConfig) std::ofstream(saveDir / "remote-config.json") << launch.remoteConfig->dump();
    if (launch.remoteConfigText) std::ofstream(saveDir / "remote-config.json") << *launch.remoteConfigText;
    world.log().AddSink([this](std::string_view line) { log.emplace_back(line); });
    store = &engine::ProvideKeyValueStore(world, saveDir);
    platform::DeviceSettings device;
    device.systemMemoryMB = launch.systemMemoryMB;
    device.graphicsMemoryMB = 2048;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    device.installerName = "com.android.vending";
    engine::InstallDeviceInfo(world, device);
    auto standIns = engine::ProvideServiceStandIns(world, {saveDir, {}, launch.firebaseDependencies});
    remote = &standIns.remoteConfig;
    analyticsFile = standIns.analyticsLog.path();
    KestrowMediation::ServicesSettings settings = ShippedSettings();
    settings.inTestingMode = launch.inTestingMode;
    context = &KestrowMediation::ServicesContext::Install(world, settings);
    context->SetAdsSide(&ads);
    context->SetConsentSide(&consent);

    platform::GameObject& persistent = world.CreateGameObject("Kestrow Mediation");
    world.DontDestroyOnLoad(persistent);
    sdk = &persistent.AddComponent<KestrowMediation::SDKManager>();
    remoteValues = &persistent.AddComponent<KestrowMediation::RemoteValuesScript>();
    sdk->remotevaluesManager = remoteValues;
    remoteValues->sDKManager = sdk;
  }

  ~ServicesWorld() {
    context->SetAdsSide(nullptr);
    context->SetConsentSide(nullptr);
  }

  // A frame after the kits have answered everything asked so far, so runs are deterministic.
  void Frame() {
    remote->WaitUntilIdle();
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
    for (auto& line : Analytics()) {
      if (line["service"] == service && line["call"] == call) matching.push_back(line);
    }
    return matching;
  }
  bool Logged(std::string_view line) const {
    for (const auto& written : log) {
      if (written == line) return true;
    }
    return false;
  }

  KestrowMediation::AnalyticsManager& analytics() { return context->analytics(); }
  KestrowMediation::SDKFlags& flags() { return context->flags(); }

  std::vector<std::string> log;
  platform::World world;
  RecordingAds ads;
  RecordingConsent consent;
  platform::KeyValueStore* store = nullptr;
  engine::RemoteConfigStandIn* remote = nullptr;
  std::filesystem::path analyticsFile;
  KestrowMediation::ServicesContext* context = nullptr;
  KestrowMediation::SDKManager* sdk = nullptr;
  KestrowMediation::RemoteValuesScript* remoteValues = nullptr;
};

}  // namespace servicestest
