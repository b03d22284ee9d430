// The ads section of the services file ("ads"): the formats in use with their ad unit
// identifiers and log names on both networks, the MAX SDK key, the start-up loading order and
// request time-out, banner size and fixed points, the networks' published test identifiers used
// in testing mode, and how the desktop stand-ins of the two networks answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"
#include "platform/services/AdKitTypes.h"
#include "services/AdsTypes.h"

namespace KestrowMediation {

struct AdUnitSettings {
  std::string adUnitId;
  bool isUsing = false;
  std::string adName;
};

struct AdMobSettings {
  std::string appId;
  AdUnitSettings appOpen, banner, sqaureBanner, interstitial, splashInterstitial, rewarded, rewardedInterstitial;
};

// The network's published test ad units, one per format.
struct AdMobTestIdentifiers {
  std::string appOpen, banner, interstitial, rewarded, rewardedInterstitial;
};

struct MaxSettings {
  std::string sdkKey;
  bool showMaxDebugger = false;
  AdUnitSettings banner, sqaureBanner, interstitial, rewarded;
};

struct FixedBannerPoint {
  bool use = false;
  platform::Vec2 point{0, 0};
};

struct AdsSettings {
  std::vector<AdsLoadingOrder> loadingOrder;
  int requestTimeOutSeconds = 0;
  BannerSize simpleBannerSize = BannerSize::Adaptive;
  bool deviceAbove2GB = true;
  FixedBannerPoint simpleBannerFixed, sqaureBannerFixed;
  AdMobSettings admob;
  MaxSettings max;
  AdMobTestIdentifiers admobTestIdentifiers;
  platform::AdStandInBehaviour admobStandIn, maxStandIn;
};

// Reads document["ads"]; throws std::runtime_error naming the source, the field and what was
// expected.
AdsSettings ParseAdsSettings(const nlohmann::json& document, std::string_view source);

}  // namespace KestrowMediation
