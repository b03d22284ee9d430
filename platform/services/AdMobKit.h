// The AdMob-like ad network kit: initialise with a completion callback, load full-screen ads
// (app-open, interstitial, rewarded, rewarded interstitial) into ad objects, and banner views of
// a size at a position. Every callback and ad event arrives on one of the kit's own threads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdKitTypes.h"
#include "platform/services/AdRevenueInfo.h"

namespace platform {

// AdMob's anchored positions, by their codes.
enum class AdMobAdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

inline const char* NameOf(AdMobAdPosition position) {
  constexpr const char* names[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
  return names[static_cast<int>(position)];
}

struct AdMobAdSize {
  int width = 320;  // density-independent pixels; -1 is the full screen width
  int height = 50;
  bool adaptive = false;

  static AdMobAdSize Banner() { return {320, 50, false}; }
  static AdMobAdSize MediumRectangle() { return {300, 250, false}; }
  static AdMobAdSize AnchoredAdaptive(int width) { return {width, 0, true}; }
};

// One loaded full-screen ad. Set its events before showing it; Destroy ends its events.
class AdMobFullScreenAd {
 public:
  struct Events {
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdValue&)> OnAdPaid;
  };

  virtual ~AdMobFullScreenAd() = default;
  virtual AdKitFormat format() const = 0;
  virtual void SetEvents(Events events) = 0;
  virtual bool CanShowAd() const = 0;
  // Main thread. onReward (rewarded formats) runs on the kit's thread when the reward is earned.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
  virtual void Destroy() = 0;
};

class AdMobBannerView {
 public:
  struct Events {
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(const AdValue&)> OnAdPaid;
  };

  virtual ~AdMobBannerView() = default;
  virtual void SetEvents(Events events) = 0;
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdMobAdPosition position) = 0;
  virtual void SetPosition(int x, int y) = 0;  // density-independent pixels from the top left
  virtual void Destroy() = 0;
};

class AdMobKit {
 public:
  using LoadHandler = std::function<void(std::shared_ptr<AdMobFullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~AdMobKit() = default;

  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // One answer per call: an ad, or an error.
  virtual void LoadAd(AdKitFormat format, const std::string& adUnitId, LoadHandler handler) = 0;
  virtual std::unique_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobAdSize size,
                                                            AdMobAdPosition position) = 0;
};

}  // namespace platform
