// The desktop stand-in of the MAX-like kit: initialises after a delay, fills interstitial,
// rewarded, banner and MREC units by its fill rate after its latency or fails them with its
// error codes, shows them in the window, and raises every event on its own thread, with
// plausible revenue on each impression.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sdk/ads/AdNetworkStandIn.h"
#include "platform/services/AdMaxKit.h"

namespace engine {

class MaxStandIn final : public AdNetworkStandIn, public platform::AdMaxKit {
 public:
  MaxStandIn(platform::World& world, const AdStandInOptions& options);
  ~MaxStandIn() override { StopDelivery(); }

  void SetOnSdkInitializedEvent(std::function<void()> onInitialized) override;
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void SetInvokeEventsOnMainThread(bool onMainThread) override {}
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override { testDevices_ = ids; }
  void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
  void InitializeSdk() override;
  void ShowMediationDebugger() override;
  std::string GetAdvertisingIdentifier() override { return advertisingId_; }

  void SetInterstitialEvents(platform::MaxFullScreenEvents events) override;
  void SetRewardedEvents(platform::MaxFullScreenEvents events) override;
  void SetBannerEvents(platform::MaxBannerEvents events) override;
  void SetMRecEvents(platform::MaxBannerEvents events) override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, platform::MaxBannerPosition position) override;
  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override {
  }
  void ShowBanner(const std::string& adUnitId) override { ShowView(adUnitId); }
  void HideBanner(const std::string& adUnitId) override { HideView(adUnitId); }
  void UpdateBannerPosition(const std::string& adUnitId, platform::MaxBannerPosition position) override;
  void UpdateBannerPosition(const std::string& adUnitId, float x, float y) override;
  void CreateMRec(const std::string& adUnitId, platform::MaxBannerPosition position) override;
  void ShowMRec(const std::string& adUnitId) override { ShowView(adUnitId); }
  void HideMRec(const std::string& adUnitId) override { HideView(adUnitId); }
  void UpdateMRecPosition(const std::string& adUnitId, platform::MaxBannerPosition position) override;
  void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;

  bool hasUserConsent() const { return hasUserConsent_; }
  const std::vector<std::string>& testDevices() const { return testDevices_; }

 private:
  // One interstitial or rewarded unit; guarded by mutex_ (loads answer on the kit's thread).
  struct FullScreenUnit {
    bool ready = false;
  };
  // One banner or MREC, added to the map under mutex_; its fields are the main thread's, except
  // `filled`, under mutex_.
  struct ViewUnit {
    platform::AdKitFormat format;
    platform::MaxBannerPosition position;
    platform::Ref<StandInBanner> banner;
    bool filled = false;
    bool paid = false;
  };

  // What an event tells of its ad: the same for every event of a unit but for an impression's
  // revenue, so it is made once per unit and format and kept (main thread), and the events of
  // a paid impression fill one kept copy with their revenue (under mutex_, as events are raised).
  using SharedInfo = std::shared_ptr<const platform::MaxAdInfo>;

  void LoadFullScreen(platform::AdKitFormat format, const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const;
  void ShowFullScreen(platform::AdKitFormat format, const std::string& adUnitId);
  void CreateView(platform::AdKitFormat format, const std::string& adUnitId, platform::MaxBannerPosition position,
                  platform::Vec2 sizeDp);
  void ShowView(const std::string& adUnitId);
  void HideView(const std::string& adUnitId);
  void MoveView(const std::string& adUnitId, platform::MaxBannerPosition position);
  void MoveView(const std::string& adUnitId, platform::Vec2 pointDp);
  const SharedInfo& UnitInfo(platform::AdKitFormat format, const std::string& adUnitId);
  const platform::MaxAdInfo& Paid(const platform::MaxAdInfo& unitInfo, double revenue);
  // Raises an event on the kit's thread, under the lock, with the events of the format.
  template <typename Event>
  void Raise(double afterSeconds, Event raise);

  mutable std::mutex mutex_;
  std::function<void()> onInitialized_;
  platform::MaxFullScreenEvents interstitialEvents_, rewardedEvents_;
  platform::MaxBannerEvents bannerEvents_, mrecEvents_;
  std::map<std::string, FullScreenUnit, std::less<>> fullScreenUnits_;
  std::map<std::string, ViewUnit, std::less<>> viewUnits_;
  std::map<std::string, SharedInfo, std::less<>> unitInfos_;  // main thread
  platform::MaxAdInfo paidInfo_;                              // under mutex_

  std::string sdkKey_;
  std::vector<std::string> testDevices_;
  std::string advertisingId_;
  bool verbose_ = false;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;
};

}  // namespace engine
