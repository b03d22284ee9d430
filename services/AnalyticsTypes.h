// The enumerations of the analytics fan-out. Names matter: an AnalyticsType's name is the
// AppMetrica event name, an AdFormat's name prefixes the Adjust ad-revenue unit, and an
// AdjustEventType's name is sent as "adjust_event_name".
#pragma once

#include <array>
#include <string_view>

namespace KestrowMediation {

enum class AnalyticsType { Extras = 0, GameData = 1, PluginConfigurations = 2 };
enum class MissionOverValue { Win = 0, lose = 1 };
enum class AdsType { Admob = 0, Mediation = 1 };
enum class AdFormat {
  AppOpen = 0,
  Banner = 1,
  SqaureBanner = 2,
  Interstitial = 3,
  Rewarded = 4,
  RewardedIntersititial = 5
};
enum class AdjustEventType {
  level_started = 0,
  level_finish = 1,
  ad_impression = 3,
  asset_balance = 4,
  earn_asset = 5,
  spend_asset = 6
};

inline std::string_view NameOf(AnalyticsType type) {
  constexpr std::array names{"Extras", "GameData", "PluginConfigurations"};
  return names[static_cast<int>(type)];
}

inline std::string_view NameOf(MissionOverValue value) { return value == MissionOverValue::Win ? "Win" : "lose"; }

inline std::string_view NameOf(AdFormat format) {
  constexpr std::array names{"AppOpen", "Banner", "SqaureBanner", "Interstitial", "Rewarded", "RewardedIntersititial"};
  return names[static_cast<int>(format)];
}

inline std::string_view NameOf(AdjustEventType type) {
  switch (type) {
    case AdjustEventType::level_started: return "level_started";
    case AdjustEventType::level_finish: return "level_finish";
    case AdjustEventType::ad_impression: return "ad_impression";
    case AdjustEventType::asset_balance: return "asset_balance";
    case AdjustEventType::earn_asset: return "earn_asset";
    case AdjustEventType::spend_asset: return "spend_asset";
  }
  return {};
}

}  // namespace KestrowMediation
