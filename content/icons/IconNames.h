// The sprite ids of the icon atlas, as content/data/sprites.json lists them.
#pragma once

#include <string_view>

namespace content::icons {

inline constexpr std::string_view kCoin = "icon_coin";
inline constexpr std::string_view kGem = "icon_gem";
inline constexpr std::string_view kStar = "icon_star";
inline constexpr std::string_view kLock = "icon_lock";
inline constexpr std::string_view kSettings = "icon_settings";
inline constexpr std::string_view kHome = "icon_home";
inline constexpr std::string_view kArmory = "icon_armory";
inline constexpr std::string_view kShop = "icon_shop";
inline constexpr std::string_view kClose = "icon_close";
inline constexpr std::string_view kArrows = "icon_arrows";
inline constexpr std::string_view kWind = "icon_wind";  // drawn blowing towards +x; turned to the wind
inline constexpr std::string_view kPlay = "icon_play";
inline constexpr std::string_view kPause = "icon_pause";
inline constexpr std::string_view kAd = "icon_ad";
inline constexpr std::string_view kAim = "icon_aim";      // a crosshair: the assisted aim
inline constexpr std::string_view kCheck = "icon_check";  // a tick: the equipped weapon

}  // namespace content::icons
