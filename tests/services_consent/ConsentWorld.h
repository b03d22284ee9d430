// A headless launch with the real consent side: the SQLite store in a temp save folder, device
// facts with the network forced on or off, scripted input, the UI with the desktop overlays, the
// stand-in kits (analytics, remote config, consent platform, ping), the package context, and the
// persistent object with SDKManager, RemoteValuesScript, GDPRConsentHandler and InternetChecker.
// The ads side is played by the recorder of the start-up tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/InstallDevice.h"
#include "engine/input/InstallInput.h"
#include "engine/sdk/ServiceStandIns.h"
#include "engine/sdk/consent/ProvideConsentStandIns.h"
#include "engine/sdk/overlay/ProvideOverlays.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "services/GDPRConsentHandler.h"
#include "services/InternetChecker.h"
#include "services/ServicesTestWorld.h"

namespace consenttest {

using servicestest::TempFolder;

struct ConsentLaunch {
  bool online = true;
  bool inTestingMode = false;
  KestrowMediation::ConsentStandInSettings consent{};
  bool playerAnswers = false;  // true: the form waits for taps instead of the headless answer
  std::optional<nlohmann::json> remoteConfig{};
  std::string deviceId = "c0ffee-42ab";
  bool verbose = true;  // the package's log lines are what several tests read
  std::optional<int> realPingPort{};  // set: probes really connect to this port; else they follow `online`
  std::optional<std::string> pingAddress{};
};

class ConsentWorld {
 public:
  static constexpr float kFrame = 0.125f;

  ConsentWorld(const std::filesystem::path& saveDir, const ConsentLaunch& launch = {}) : ads(world.time()) {
    if (launch.remoteConfig) std::ofstream(saveDir / "remote-config.json") << launch.remoteConfig->dump();
    world.log().AddSink([this](std::string_view line) { log.emplace_back(line); });
    world.Provide(std::make_unique<platform::Screen>(1080, 1920));
    script = &engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    store = &engine::ProvideKeyValueStore(world, saveDir);
    platform::DeviceSettings device;
    device.systemMemoryMB = 4096;
    device.reachability = launch.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : platform::NetworkReachability::NotReachable;
    device.deviceUniqueIdentifier = launch.deviceId;
    deviceInfo = &engine::InstallDeviceInfo(world, device);
    auto standIns = engine::ProvideServiceStandIns(world, {saveDir, {}, platform::FirebaseDependencyStatus::Available});
    remote = &standIns.remoteConfig;
    analyticsFile = standIns.analyticsLog.path();
    overlays.emplace(engine::ProvideOverlays(world));

    KestrowMediation::ServicesSettings settings = servicestest::ShippedSettings();
    settings.inTestingMode = launch.inTestingMode;
    settings.consent.standIn = launch.consent;
    if (launch.pingAddress) settings.consent.connectivity.pingAddress = *launch.pingAddress;
    engine::ConsentStandInOptions consentOptions{.inEEA = launch.consent.inEEA,
                                                 .formAvailable = launch.consent.formAvailable,
                                                 .formRequired = launch.consent.formRequired,
                                                 .automaticPurposes = std::nullopt};
    if (!launch.playerAnswers) consentOptions.automaticPurposes = launch.consent.headlessPurposes;
    engine::TcpPingOptions ping{.forcedReachability = device.reachability};
    if (launch.realPingPort) ping = {.port = *launch.realPingPort, .forcedReachability = std::nullopt};
    kits.emplace(engine::ProvideConsentStandIns(world, consentOptions, ping));

    context = &KestrowMediation::ServicesContext::Install(world, settings);
    context->SetAdsSide(&ads);
    platform::GameObject& persistent = world.CreateGameObject("Kestrow Mediation");
    world.DontDestroyOnLoad(persistent);
    sdk = &persistent.AddComponent<KestrowMediation::SDKManager>();
    remoteValues = &persistent.AddComponent<KestrowMediation::RemoteValuesScript>();
    consent = &persistent.AddComponent<KestrowMediation::GDPRConsentHandler>();
    checker = &persistent.AddComponent<KestrowMediation::InternetChecker>();
    sdk->remotevaluesManager = remoteValues;
    remoteValues->sDKManager = sdk;
    checker->sDKManager = sdk;
    sdk->InitializeStaticValues();  // testing mode is stored before anything logs
    context->flags().SHOW_VERBOSE = launch.verbose;
  }

  ~ConsentWorld() { context->SetAdsSide(nullptr); }

  // A frame after the kits have answered everything asked so far, so runs are deterministic.
  void Frame() {
    remote->WaitUntilIdle();
    kits->consent.WaitUntilIdle();
    world.RunFrame(kFrame);
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Frame();
  }
  // Runs frames until the consent flow finished or a few seconds passed.
  bool RunUntilConsentInitialized() {
    for (int i = 0; i < 40 && !consent->initialized; ++i) Frame();
    return consent->initialized;
  }

  // Taps the centre of the named object, which must be showing on the overlay.
  void Tap(std::string_view name) {
    platform::GameObject* target = FindOverlayObject(name);
    ASSERT_NE(target, nullptr) << "nothing named " << name << " on the overlay";
    const platform::Rect area = target->GetComponent<platform::RectTransform>()->screenRect();
    script->Press(0, area.center());
    script->Release(0);
    while (!script->idle()) Frame();
    Frame();
  }
  platform::GameObject* FindOverlayObject(std::string_view name) const {
    for (platform::RectTransform* rect : world.FindObjectsOfType<platform::RectTransform>()) {
      if (rect->gameObject().name() == name && !rect->gameObject().IsDestroyed()) return &rect->gameObject();
    }
    return nullptr;
  }
  int CountOverlayObjects(std::string_view name) const {
    int count = 0;
    for (platform::RectTransform* rect : world.FindObjectsOfType<platform::RectTransform>()) {
      if (rect->gameObject().name() == name && !rect->gameObject().IsDestroyed()) ++count;
    }
    return count;
  }

  KestrowMediation::AnalyticsManager& analytics() { return context->analytics(); }

  bool Logged(std::string_view line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  bool LoggedStarting(std::string_view prefix) const {
    return std::any_of(log.begin(), log.end(), [prefix](const std::string& l) { return l.starts_with(prefix); });
  }
  std::vector<nlohmann::json> Analytics(std::string_view service, std::string_view call) const {
    std::vector<nlohmann::json> matching;
    std::ifstream in(analyticsFile);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
      if (parsed["service"] == service && parsed["call"] == call) matching.push_back(std::move(parsed));
    }
    return matching;
  }

  std::vector<std::string> log;
  platform::World world;
  servicestest::RecordingAds ads;
  engine::ScriptedInput* script = nullptr;
  platform::KeyValueStore* store = nullptr;
  platform::DeviceInfo* deviceInfo = nullptr;
  engine::RemoteConfigStandIn* remote = nullptr;
  std::optional<engine::Overlays> overlays;
  std::optional<engine::ConsentStandIns> kits;
  std::filesystem::path analyticsFile;
  KestrowMediation::ServicesContext* context = nullptr;
  KestrowMediation::SDKManager* sdk = nullptr;
  KestrowMediation::RemoteValuesScript* remoteValues = nullptr;
  KestrowMediation::GDPRConsentHandler* consent = nullptr;
  KestrowMediation::InternetChecker* checker = nullptr;
};

}  // namespace consenttest
