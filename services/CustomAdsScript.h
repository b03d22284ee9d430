// The game-facing facade of the services package, and the only class of it the game calls:
// starts the package, answers whether start-up is over, shows banners, interstitials and
// rewarded ads through AdsManager, forwards analytics to AnalyticsManager and opens the store
// links. Lives on the package's persistent object; `Instance()` reads as none until it exists.
//
// Start-up order the game keeps: wait until `Instance()` exists, StartMediationPlugin(), wait until
// the predicate from IsPluginInitialized() is true, GameStartEvent(), start the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/services/RemoteConfigKit.h"
#include "services/AdsTypes.h"

namespace KestrowMediation {

class AdsManager;
class RemoteValuesScript;
class SDKManager;
class ServicesContext;

class CustomAdsScript final : public platform::Component {
 public:
  using Predicate = std::function<bool()>;

  // The current world's (services/AdsRunState.h): set at creation, reads as none once the
  // persistent object is gone.
  static platform::Ref<CustomAdsScript>& Instance();

  // --- scene-set references and values -------------------------------------------------
  platform::Ref<SDKManager> sDKManager;
  platform::Ref<AdsManager> adsManager;
  platform::Ref<RemoteValuesScript> remotevaluesManager;
  bool DIRECT_IN_GAME = false;  // remote "DirectInGame"; nothing depends on it

  // The interstitial pacing timer, seconds (negative once it has run out).
  float AdTimerLeft() const;
  float SeassionNumber() const;

  // --- start-up ----------------------------------------------------------------------------
  void StartMediationPlugin();
  // The same predicate object on every call: all start steps ran and the splash step is over.
  const Predicate& IsPluginInitialized() const { return pluginInitialized_; }
  platform::RemoteConfigValue GetKey(std::string_view Key) const;

  // --- analytics (callable without an instance; skipped while none exists) -----------------
  static void GameStartEvent();
  static void SendLevel_Start(int levelno, std::string_view LevelType);
  static void SendLevel_EndWin(std::string_view LevelType);
  static void SendLevel_EndLose(std::string_view LevelType);
  static void SendLevelActions(std::string_view mode, std::string_view levelno,
                               const std::vector<std::string>& actions);
  static void SendActions(const std::vector<std::string>& actions);
  static void TrackAdjustEvents(std::string_view Tokken);

  // --- links -------------------------------------------------------------------------------
  void OpenLink_RateUs() const;
  void OpenLink_MoreGames() const;
  void OpenLink_PrivacyPolicy() const;

  // --- ads ---------------------------------------------------------------------------------
  void ShowBanner(BannerType bannerType, BannerPosition bannerPosition, BannerPosition mrecPosition);
  void ShowIntersitial(std::string_view placement, InterstitialType type, bool WithTimer, bool ResetTimer);
  bool IsInterstitialLoaded() const;
  void ShowRewardedVideo(std::string_view EventTextToSend, RewardCallBack rewardCallBack);
  bool IsRewardedVideoLoaded() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnServerFetchedValues();
  void OpenLink(const std::string& url) const;

  ServicesContext* context_ = nullptr;
  Predicate pluginInitialized_;
};

}  // namespace KestrowMediation
