// Building blocks of the game's screens (the main menu's and classic mode's): rectangles placed in
// their parent, rounded panels, outlined labels and tinted buttons, in canvas units of a
// 1080 x 1920 portrait layout.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/math/Math.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;

// Anchors on a parent: its middle, the middle of its top, bottom and left edges.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTopCentre{0.5f, 1};
inline constexpr Vec2 kBottomCentre{0.5f, 0};
inline constexpr Vec2 kLeftMiddle{0, 0.5f};

// A rectangle anchored at one point of its parent, its pivot at its centre.
RectTransform& At(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                  Vec2 size);
// A rectangle over the whole parent, inset by `margin` on every side.
RectTransform& Fill(platform::World& world, std::string name, RectTransform& parent, float margin = 0);
platform::Image& Panel(RectTransform& rect, Color color, float cornerRadius = 0);
platform::Text& Label(RectTransform& rect, std::string text, int fontSize, Color color, float outline = 0);
// A rounded, tinted button with a caption.
platform::Button& TextButton(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, Color color, std::string caption, int fontSize);
// A rounded, tinted button showing an icon of the atlas of `iconSize` over its face.
platform::Button& IconButton(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, Color color, std::string_view sprite, float iconSize);
platform::Button& MakeButton(RectTransform& rect);
// A circle of `diameter`.
platform::Image& Disc(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                      float diameter, Color color);
// An icon of the atlas as a sprite (square), for images that change their picture.
platform::Sprite IconSprite(std::string_view sprite);
// A square picture of the icon atlas (content/icons/IconNames.h), untinted, letting pointers through.
platform::Image& Icon(platform::World& world, std::string name, RectTransform& parent, Vec2 anchor, Vec2 position,
                      float size, std::string_view sprite);
// The atlas's coin or gem, called "Coin" or "Gem".
platform::Image& CurrencyIcon(platform::World& world, RectTransform& parent, Vec2 position, float size, bool gems);
// The atlas's padlock.
RectTransform& Padlock(platform::World& world, RectTransform& parent, Vec2 anchor, Vec2 position, float size);
// A group that clips move as a whole: a plain object under `frame` (layout leaves its transform to
// the clips) holding a rectangle of the frame's size, which is returned. The Animation sits on
// the plain object.
RectTransform& Movable(platform::World& world, const std::string& name, RectTransform& frame, Vec2 size);
// A slide clip of a movable group's local position, for the menu's named animations.
std::shared_ptr<platform::AnimationClip> Slide(std::string name, Vec2 from, Vec2 to, float seconds);
// An Animation on `object` holding the given clips, none played automatically.
platform::Animation& Slides(platform::GameObject& object,
                            std::initializer_list<std::shared_ptr<platform::AnimationClip>> clips);

// Where a screen's banner ad goes, as that screen's code asks the ads for it: the menu's at the
// top; a level's at the bottom while aiming and at the top over its result cards, so a level
// keeps both; the splash and loading screens, shown over either, keep both too. A screen lays out
// everything the player must see or tap inside BannerFree, never in its banner's strip.
enum class BannerSlot { Top, Bottom, TopAndBottom };

// The tallest banner a network places (an adaptive one, 60 dp high) in canvas units, rounded up.
inline constexpr float kBannerStrip = 160;

// A rectangle over the whole parent but the strip of its banner slot (both strips for
// TopAndBottom).
RectTransform& BannerFree(platform::World& world, std::string name, RectTransform& parent, BannerSlot slot);

}  // namespace content::ui
