// The archers' part of the duel's head-up display: per archer a name plate with a health bar in
// its top corner, and a turn banner that pops in at the start of its turn (clips named by the
// archer's _animPop and _animUnPop).
#pragma once

#include <string>

#include "platform/math/Math.h"

namespace platform {
class Animation;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace platform

namespace content::clash {

enum class HudCorner { TopLeft, TopRight };

struct ArcherHudParts {
  platform::Image* healthBarFill = nullptr;
  platform::Animation* toastAnimation = nullptr;
  platform::Text* nameLabel = nullptr;  // for a match's head-up display to rename
};

ArcherHudParts BuildArcherHud(platform::World& world, platform::RectTransform& canvas, HudCorner corner,
                              const std::string& name, platform::Color barColor, const std::string& turnText);

}  // namespace content::clash
