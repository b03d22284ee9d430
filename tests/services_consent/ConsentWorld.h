// A headless launch with the real consent side: the SQLite store in a temp save folder, device
// facts with the network forced on or off, scripted input, the UI with the desktop overlays, the
// stand-in kits (analytics, remote config, consent platform, ping), the package context, and the
// persistent object with SDKManager, RemoteValuesScript, GDPRConsentHandler and InternetChecker.
// The ads side is played by the recorder of the start-up tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InstallInput.h"
#include "engine/sdk/consent/ProvideConsentStandIns.h"
#include "engine/sdk/overlay/ProvideOverlays.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"
#include "services/GDPRConsentHandler.h"
#include "services/InternetChecker.h"
#include "support/PackageWorld.h"
#include "support/RecordingAds.h"
#include "support/TempFolder.h"

namespace consenttest {

using TempFolder = testsupport::TempFolder;

struct ConsentLaunch {
  bool online = true;
  bool inTestingMode = false;
  KestrowMediation::ConsentStandInSettings consent{};
  bool playerAnswers = false;  // true: the form waits for taps instead of the headless answer
  std::optional<nlohmann::json> remoteConfig{};
  std::string deviceId = "c0ffee-42ab";
  bool verbose = true;                // the package's log lines are what several tests read
  std::optional<int> realPingPort{};  // set: probes really connect to this port; else they follow `online`
  std::optional<std::string> pingAddress{};
};

class ConsentWorld final : public testsupport::PackageWorld {
 public:
  ConsentWorld(const std::filesystem::path& saveDir, const ConsentLaunch& launch = {})
      : PackageWorld(saveDir, testsupport::Dumped(launch.remoteConfig)), ads(world.time()) {
    world.Provide(std::make_unique<platform::Screen>(1080, 1920));
    script = &engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    platform::DeviceSettings device;
    device.systemMemoryMB = 4096;
    device.reachability = launch.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : platform::NetworkReachability::NotReachable;
    device.deviceUniqueIdentifier = launch.deviceId;
    InstallStoreAndDevice(device);
    InstallStandIns(platform::FirebaseDependencyStatus::Available);
    overlays.emplace(engine::ProvideOverlays(world));

    KestrowMediation::ServicesSettings settings = testsupport::ShippedServicesSettings();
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

    InstallContext(std::move(settings));
    context->SetAdsSide(&ads);
    platform::GameObject& persistent = BuildPersistentObject();
    consent = &persistent.AddComponent<KestrowMediation::GDPRConsentHandler>();
    checker = &persistent.AddComponent<KestrowMediation::InternetChecker>();
    checker->sDKManager = sdk;
    sdk->InitializeStaticValues();  // testing mode is stored before anything logs
    context->flags().SHOW_VERBOSE = launch.verbose;
  }

  ~ConsentWorld() override { context->SetAdsSide(nullptr); }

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
    const std::vector<platform::GameObject*> showing = OverlayObjects(name);
    return showing.empty() ? nullptr : showing.front();
  }
  int CountOverlayObjects(std::string_view name) const { return static_cast<int>(OverlayObjects(name).size()); }

  testsupport::RecordingAds ads;
  engine::ScriptedInput* script = nullptr;
  std::optional<engine::Overlays> overlays;
  std::optional<engine::ConsentStandIns> kits;
  KestrowMediation::GDPRConsentHandler* consent = nullptr;
  KestrowMediation::InternetChecker* checker = nullptr;

 private:
  std::vector<platform::GameObject*> OverlayObjects(std::string_view name) const {
    std::vector<platform::GameObject*> showing;
    for (platform::RectTransform* rect : world.FindObjectsOfType<platform::RectTransform>()) {
      if (rect->gameObject().name() == name && !rect->gameObject().IsDestroyed())
        showing.push_back(&rect->gameObject());
    }
    return showing;
  }
  void WaitForKits() override {
    remote->WaitUntilIdle();
    kits->consent.WaitUntilIdle();
  }
};

}  // namespace consenttest
