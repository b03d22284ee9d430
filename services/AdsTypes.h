// The enumerations through which the game and the package talk about ads: which formats the
// start-up strategy requests and in what order, which network an interstitial may use, where a
// banner goes and which banners to show, and the simple banner's size. "Sqaure" banner is the
// package's word for the 300x250 medium rectangle (MREC).
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace KestrowMediation {

enum class AdsLoadingOrder {
  AdmobBanner = 0,
  AdmobSqaureBanner = 1,
  AdmobInterstitial = 2,
  AdmobRewardedVideo = 3,
  AdmobRewardedInterstitial = 4,
  MaxBanner = 5,
  MaxSqaureBanner = 6,
  MaxInterstitial = 7,
  MaxRewardedVideo = 8,
};

enum class InterstitialType { Admob = 0, Mediation = 1 };

enum class BannerPosition { TopCenter = 0, BottomCenter = 1, TopLeft = 2, TopRight = 3, Center = 4 };

enum class BannerType { NONE = 0, SimpleBanner = 1, SqaureBanner = 2, Both = 3 };

enum class BannerSize { Adaptive = 0, Simple_320x50 = 1 };

// The game's reward for a rewarded ad; runs on the main thread only once the reward was earned.
using RewardCallBack = std::function<void()>;

inline std::string_view NameOf(BannerPosition position) {
  constexpr std::array names{"TopCenter", "BottomCenter", "TopLeft", "TopRight", "Center"};
  return names[static_cast<int>(position)];
}

inline std::string_view NameOf(AdsLoadingOrder entry) {
  constexpr std::array names{"AdmobBanner",        "AdmobSqaureBanner",         "AdmobInterstitial",
                             "AdmobRewardedVideo", "AdmobRewardedInterstitial", "MaxBanner",
                             "MaxSqaureBanner",    "MaxInterstitial",           "MaxRewardedVideo"};
  return names[static_cast<int>(entry)];
}

}  // namespace KestrowMediation
