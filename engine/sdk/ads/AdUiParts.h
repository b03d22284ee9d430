// The building blocks of the stand-in advertisements' UI: a root canvas of its own, rectangles
// spanning a part of their parent, labels, the "Ad" badge, and the coloured-shape art.
#pragma once

#include <string>

#include "engine/sdk/ads/AdCreative.h"
#include "platform/math/Math.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace platform

namespace engine::adui {

// A root object with a canvas drawn above the game's (kept across scene loads).
platform::RectTransform& OverlayCanvas(platform::World& world, const std::string& name, int sortingOrder);
// A filled rectangle spanning [min, max] of its parent (fractions), inset by `margin` units.
platform::Image& Panel(platform::World& world, platform::RectTransform& parent, const std::string& name,
                       platform::Vec2 min, platform::Vec2 max, const platform::Color& color, float cornerRadius = 0,
                       float margin = 0);
platform::Text& Label(platform::World& world, platform::RectTransform& parent, const std::string& text,
                      platform::Vec2 min, platform::Vec2 max, int fontSize, const platform::Color& color,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// The yellow "Ad" marker in the top-left corner of `parent`.
void Badge(platform::World& world, platform::RectTransform& parent, float size);
// Sun, hills and a few dots in the creative's colours, clipped to `parent` (`height` units tall).
void Art(platform::World& world, platform::RectTransform& parent, const AdCreative& creative, float height);

}  // namespace engine::adui
