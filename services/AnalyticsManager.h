// The package's single entry for analytics: each operation fans one fact out to AppMetrica,
// GameAnalytics, Firebase Analytics and Adjust. GameAnalytics calls wait for its start step and
// Firebase calls for the remote-values activation; a gated call is skipped, never queued.
// Level tracking and the game-facing operations run on the main thread; the revenue operations
// run on the ad networks' threads and touch only the start flags and the thread-safe clients.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/AdRevenueInfo.h"
#include "platform/services/GameAnalyticsKit.h"
#include "platform/store/KeyValueStore.h"
#include "services/AdjustEventScript.h"
#include "services/AnalyticsTypes.h"
#include "services/AppmetricaAnalytics.h"
#include "services/AppmetricaEventScript.h"
#include "services/EventPath.h"
#include "services/FirebaseAnalyticsEventsScript.h"
#include "services/GameAnalyticsEventScript.h"

namespace KestrowMediation {

class ServicesContext;

class AnalyticsManager {
 public:
  explicit AnalyticsManager(ServicesContext& context);

  // --- game-facing -----------------------------------------------------------------------
  void GameStartEvent() const;
  void SendLevelStart(int levelno, std::string_view Mode);
  void SendLevelEnd(MissionOverValue value, std::string_view Mode);
  void SendActions(std::string_view mode, std::string_view levelno, const std::vector<std::string>& actions) const;
  void SendActions(const std::vector<std::string>& actions) const;
  void TrackAdjustEvents(std::string_view Tokken) const;
  void AdjustGameEvents(std::string_view tokken, AdjustEventType eventtype,
                        const std::vector<std::pair<std::string, std::string>>& eventsdictionary) const;

  // --- package-internal ------------------------------------------------------------------
  void SendErrorsEvent(std::string_view error) const;
  void SetConsentParameters(bool gdpr_region, bool personalized_ads) const;
  void ConsentCallBack() const;
  void PrintGAConfigValues() const;
  bool ISGDPRAPPLIES() const;
  bool ISPERSONALIZEDADS() const;
  const AppmetricaAnalytics& appmetrica() const { return appmetrica_; }

  bool LevelStartEventIsSent() const { return levelStartEventIsSent_; }
  std::int32_t currentLevel() const { return currentLevel_; }

  // --- ad revenue (ad networks' threads) -------------------------------------------------
  void AppOpenAdmobEvent(const platform::AdValue& args, std::string_view _id) const;
  void BannerAdmobEvent(const platform::AdValue& args, std::string_view _id) const;
  void SqaureBannerAdmobEvent(const platform::AdValue& args, std::string_view _id) const;
  void InterstitialAdmobEvent(const platform::AdValue& args, std::string_view _id, std::string_view _placement) const;
  void RewardedAdmobEvent(const platform::AdValue& args, std::string_view _id, std::string_view _placement) const;
  void RewardedInterstitialAdmobEvent(const platform::AdValue& args, std::string_view _id,
                                      std::string_view _placement) const;
  void BannerMaxEvent(const platform::MaxAdInfo& adInfo) const;
  void MrecMaxEvent(const platform::MaxAdInfo& adInfo) const;
  void InterstitialMaxEvent(const platform::MaxAdInfo& adInfo, std::string_view _placement) const;
  void RewardedMaxEvent(const platform::MaxAdInfo& adInfo, std::string_view _placement) const;
  void AppOpenMaxEvent(const platform::MaxAdInfo& adInfo) const;

  // AdMob's micro-units as the single-precision amount it is reported in, carried as the
  // float's own decimal value (1500 micro-units is 0.0015, not 0.0015000000130...).
  static double AdmobRevenue(const platform::AdValue& args);

 private:
  struct GAAdEvent {
    platform::GAAdAction action;
    platform::GAAdType type;
  };

  void AdmobPaid(const platform::AdValue& args, std::string_view id, AppmetricaAnalytics::AdFormat format,
                 std::string_view placement, std::optional<GAAdEvent> gaEvent, std::string_view logText) const;
  void MaxPaid(const platform::MaxAdInfo& adInfo, AdFormat adjustFormat, AppmetricaAnalytics::AdFormat format,
               std::string_view placement, std::optional<GAAdEvent> gaEvent, std::string_view logText) const;
  void ReportGameData(const EventPath& path) const;

  ServicesContext& context_;
  platform::KeyValueStore& store_;
  AppmetricaAnalytics appmetrica_;
  AppmetricaEventScript appmetricaRevenue_;
  GameAnalyticsEventScript gameAnalytics_;
  FirebaseAnalyticsEventsScript firebase_;
  AdjustEventScript adjust_;
  // The texts of the event being sent, reused from one to the next.
  mutable std::mutex eventMutex_;
  mutable EventPath eventPath_;
  std::string progression_;
  bool levelStartEventIsSent_ = false;
  std::int32_t currentLevel_ = 0;
};

}  // namespace KestrowMediation
