// The result screen's own pictures, drawn in code in the icons' house style: the winner's crown
// and the trophy of the arena's wins. One small sheet, painted when a renderer first draws it.
#pragma once

#include <string_view>

namespace platform {
class World;
}  // namespace platform

namespace content::clash {

inline constexpr std::string_view kCrownSprite = "result_crown";
inline constexpr std::string_view kTrophySprite = "result_trophy";

// Adds the sheet to the world's sprite library (a world without one draws plain colours).
void AddResultEmblems(platform::World& world);

}  // namespace content::clash
