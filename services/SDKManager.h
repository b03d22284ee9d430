// Start-up of the outside services, once per launch: StartMediationPlugin stores the session
// number and testing mode, starts the ads' loading routine and the plugin sequence, which starts
// Firebase, consent, AdMob, GameAnalytics, MAX and Adjust one second of game time apart without
// waiting for any of them to answer, then raises AllSDKInitialized, shows the splash ad and sends
// the once-per-launch device and plug-in report. Lives on the package's persistent object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "services/AdjustSettings.h"
#include "services/InternetConnectivity.h"

namespace KestrowMediation {

class LowMemoryScript;
class RemoteValuesScript;
class ServicesContext;

class SDKManager final : public platform::Component {
 public:
  // --- scene-set references and values (the values start from the services settings) --------
  platform::Ref<RemoteValuesScript> remotevaluesManager;
  platform::Ref<LowMemoryScript> lowMemoryScript;
  AdjustSettings adjust;
  bool tempInTestingMode = false;
  std::string rateus;
  std::string moregames;
  std::string privacypolicy;

  // --- start times, game seconds ---------------------------------------------------------
  float startloadtime = 0;
  float finishloadtime = 0;

  // --- remote values (defaults until a fetch succeeds) -----------------------------------
  bool REVIEW_BOOL = false;
  double START_AD_TIME = -1;
  double AD_TIME = 20;
  double RANDOM_ADS_TIMER = -1;
  std::int64_t ADS_LOADING_STRATEGY = 0;
  bool AdmobInterOnStart = false;
  double RewardedInterTimer = -1;
  bool EnableMaxApplicationAds = false;

  // --- stored properties -----------------------------------------------------------------
  bool InTestingMode() const;
  void SetInTestingMode(bool value);
  int SeassionNumber() const;
  void SetSeassionNumber(int value);
  bool ShowInternetDialogue() const;
  void SetShowInternetDialogue(bool value);

  void StartMediationPlugin();
  void InitializeStaticValues();
  void SetVerbose(bool value);
  void ShowToast(std::string_view message);
  void StartRequestTimeOut(std::string timerName, int _time, std::function<void()> FinishedCallBack);
  // A ping probe on a new object named `name`: 1 s time-out, 120 ms latency limit.
  void CheckInternetPing(std::string name, InternetConnectivity::Result callback);

  ServicesContext& context() const { return *context_; }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  platform::Routine PluginSequence();
  platform::Routine CheckSDKStatusToProceed();
  void PluginConfigsSendEvent();
  // The launch report's facts, already as the texts it sends.
  struct PluginFacts {
    std::string installer, deviceType, supportsAstc6x6, below2GB, memory, graphicsMemory, processor, frequency, count,
        internet, gdprApplies, personalizedAds, admob, max, firebase, adjust;
  };
  void SendPluginConfigurations();
  PluginFacts ReadPluginFacts() const;
  void LogPluginFacts(const PluginFacts& facts) const;
  bool IsDeviceValid() const;
  bool UsingLoadingScreen() const;

  ServicesContext* context_ = nullptr;
};

}  // namespace KestrowMediation
