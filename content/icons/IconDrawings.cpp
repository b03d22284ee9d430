/*
 * Draws the interface icons from vector shapes and lists them, together with the weapons' icons,
 * for whoever lays out or paints them. Each drawing works in its own square of about 100 units
 * with y growing downward, and the caller's canvas frame scales it to pixels. Later shapes cover
 * earlier ones, so the order of calls within a drawing is part of the picture. Most colours are
 * shades or tints of the one passed in, with a few fixed ones for steel, wood and marks.
 */
#include "content/icons/IconDrawings.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/icons/IconNames.h"
#include "content/icons/IconStyle.h"
#include "content/icons/WeaponIcons.h"

namespace content::icons {
namespace {

using platform::Color;
using platform::Vec2;
using platform::VectorCanvas;
using Shape = platform::VectorShape;

// The points of a star of `points` tips around `centre`, the first tip straight up.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points = 5) {
  // Outer and inner points alternate, so a star of 5 tips has 10 points, 36 degrees apart: even
  // ones at the outer radius, odd ones at the inner. Subtracting the cosine puts point 0 at the
  // top, as y grows downward.
  std::vector<Vec2> result;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    result.emplace_back(centre.x + r * std::sin(angle), centre.y - r * std::cos(angle));
  }
  return result;
}

void Coin(VectorCanvas& canvas, const Color& color) {
  Bold(canvas, Shape::Circle(kMiddle, 40), color);
  const Shape rim = Shape::Circle(kMiddle, 31).Minus(Shape::Circle(kMiddle, 27));
  Detail(canvas, rim, Shade(color, 0.25f));
  // The darker star goes down first, 2 units lower and grown by 1, so that it shows round the
  // lower edge of the lighter one as a shadow.
  Detail(canvas, Shape::Polygon(StarPoints({50, 52}, 17, 7.5f)).Grown(1), Shade(color, 0.3f));
  Detail(canvas, Shape::Polygon(StarPoints({50, 50}, 17, 7.5f)), Tint(color, 0.35f));
}

void Gem(VectorCanvas& canvas, const Color& color) {
  const Shape body = Shape::Polygon({{14, 38}, {32, 16}, {68, 16}, {86, 38}, {50, 86}});
  Bold(canvas, body, color);
  // The facets leave the right side in the body's plain colour, which sets it off from the shaded
  // left. They end at y 84, just short of the body's tip at 86.
  Detail(canvas, Shape::Polygon({{32, 16}, {68, 16}, {60, 38}, {40, 38}}), Tint(color, 0.45f));
  Detail(canvas, Shape::Polygon({{40, 38}, {60, 38}, {50, 84}}), Tint(color, 0.15f));
  Detail(canvas, Shape::Polygon({{14, 38}, {40, 38}, {50, 84}}), Shade(color, 0.12f));
  Detail(canvas, Shape::Circle({30, 29}, 4), Color::White().WithAlpha(0.85f));
}

void Star(VectorCanvas& canvas, const Color& color) {
  Bold(canvas, Shape::Polygon(StarPoints({50, 53}, 42, 19)).Grown(2), color);
}

void Lock(VectorCanvas& canvas, const Color& color) {
  // The shackle is painted before the body, which then covers its ends. It stays grey whatever
  // colour is passed in.
  Bold(canvas, Shape::Stroke(Arc({50, 42}, 19, -90, 90), 10), Color::Hex(0xB0BEC5));
  const Shape body = Shape::Box({50, 66}, {31, 24}, 7);
  Bold(canvas, body, color);
  Detail(canvas, Shape::Circle({50, 62}, 7) | Shape::Box({50, 72}, {3.5f, 9}, 3), Shade(color, 0.6f));
}

void Settings(VectorCanvas& canvas, const Color& color) {
  // The teeth are joined to the disc, one each 45 degrees, before anything is painted, so Bold
  // gets the gear as a single shape. The hole is cut last.
  Shape gear = Shape::Circle(kMiddle, 28);
  for (int tooth = 0; tooth < 8; ++tooth)
    gear = gear | Shape::Box({50, 19}, {8, 9}, 3).Turned(45.0f * static_cast<float>(tooth), kMiddle);
  Bold(canvas, gear.Minus(Shape::Circle(kMiddle, 12)), color);
}

void Home(VectorCanvas& canvas, const Color& color) {
  const Shape roof = Shape::Polygon({{50, 18}, {80, 46}, {20, 46}}).Grown(4);
  const Shape walls = Shape::Box({50, 64}, {25, 22}, 3);
  const Shape chimney = Shape::Box({70, 26}, {5, 10}, 1);
  Bold(canvas, roof | walls | chimney, color);
  Detail(canvas, Shape::Box({50, 74}, {8, 13}, 3), Shade(color, 0.45f));
}

void Armory(VectorCanvas& canvas, const Color& color) {
  // A bow on its side, strung, with an arrow nocked across it.
  const std::vector<Vec2> limbs = Arc({22, 50}, 40, 40, 140, 20);
  Bold(canvas, Shape::Stroke(limbs, 9), color);
  // The string runs between the first and last points of the limbs' own arc, so it stays tied to
  // the tips if the arc is changed.
  Detail(canvas, Shape::Stroke({limbs.front(), limbs.back()}, 2.5f), Color::Hex(0xF4EBD0));
  const Color steel = Color::Hex(0xDDE3E8);
  Bold(canvas, Shape::Stroke({{12, 50}, {78, 50}}, 5), steel);
  Bold(canvas, Shape::Polygon({{76, 40}, {92, 50}, {76, 60}}), steel);
}

void Shop(VectorCanvas& canvas, const Color& color) {
  // Painted first so that the bag covers the lower ends of the handle.
  Bold(canvas, Shape::Stroke(Arc({50, 36}, 14, -90, 90), 7), Shade(color, 0.2f));
  const Shape bag = Shape::Polygon({{20, 36}, {80, 36}, {86, 86}, {14, 86}}).Grown(2);
  Bold(canvas, bag, color);
  Detail(canvas, Shape::Circle({36, 46}, 4) | Shape::Circle({64, 46}, 4), Shade(color, 0.5f));
}

void Close(VectorCanvas& canvas, const Color& color) {
  const Shape bar = Shape::Box(kMiddle, {36, 9}, 8);
  Bold(canvas, bar.Turned(45, kMiddle) | bar.Turned(-45, kMiddle), color);
}

// Works from the unit vector along the arrow, so tail and tip must differ, or normalizing divides
// by zero. From (0, 0) to (50, 0), the shaft stops at x 40 and the head spans x 32 to 50 with
// corners 9 to either side. The head is painted later and hides the shaft's end. Each feather is
// the triangle (4, 0), (20, 0), (2, 10) or its mirror image.
void ArrowShape(VectorCanvas& canvas, Vec2 tail, Vec2 tip, const Color& wood, const Color& feathers) {
  const Vec2 along = glm::normalize(tip - tail);
  const Vec2 across(-along.y, along.x);
  Bold(canvas, Shape::Stroke({tail, tip - along * 10.0f}, 5), wood);
  const Vec2 base = tip - along * 18.0f;
  Bold(canvas, Shape::Polygon({tip, base + across * 9.0f, base - across * 9.0f}), Color::Hex(0xDDE3E8));
  for (const float side : {1.0f, -1.0f}) {
    const Vec2 root = tail + along * 4.0f;
    Bold(canvas, Shape::Polygon({root, root + along * 16.0f, root + across * (side * 10.0f) - along * 2.0f}), feathers);
  }
}

void Arrows(VectorCanvas& canvas, const Color& color) {
  // The second arrow crosses over this one, whose slightly darker feathers set it behind.
  ArrowShape(canvas, {28, 84}, {62, 14}, Color::Hex(0xB07A45), Shade(color, 0.1f));
  ArrowShape(canvas, {16, 80}, {86, 28}, Color::Hex(0xB07A45), color);
}

void Wind(VectorCanvas& canvas, const Color& color) {
  // Gusts blowing to the right, the middle one ending in an arrowhead, the others curling up.
  Bold(canvas, Shape::Stroke({{12, 50}, {68, 50}}, 8), color);
  Bold(canvas, Shape::Polygon({{66, 37}, {86, 50}, {66, 63}}).Grown(2), color);
  // The straight part ends at (56, 28), exactly the radius of 8 from the arc's centre at (56, 20),
  // so the curl continues it without a gap. The lower gust meets its arc in the same way at (54,
  // 72).
  Bold(canvas, Shape::Stroke({{20, 28}, {56, 28}}, 7) | Shape::Stroke(Arc({56, 20}, 8, 180, 0, 12), 7), color);
  Bold(canvas, Shape::Stroke({{24, 72}, {54, 72}}, 7) | Shape::Stroke(Arc({54, 80}, 8, 0, 180, 12), 7), color);
}

void Play(VectorCanvas& canvas, const Color& color) {
  Bold(canvas, Shape::Polygon({{34, 24}, {76, 50}, {34, 76}}).Grown(7), color);
}

void Pause(VectorCanvas& canvas, const Color& color) {
  Bold(canvas, Shape::Box({34, 50}, {10, 32}, 5) | Shape::Box({66, 50}, {10, 32}, 5), color);
}

void Aim(VectorCanvas& canvas, const Color& color) {
  // A crosshair: ring, four ticks reaching in, a dot at the middle.
  Shape ticks = Shape::Circle(kMiddle, 0.5f);
  for (int tick = 0; tick < 4; ++tick) {
    ticks = ticks | Shape::Box({50, 23}, {4.5f, 9}, 3).Turned(90.0f * static_cast<float>(tick), kMiddle);
  }
  Bold(canvas, Shape::Circle(kMiddle, 32).Minus(Shape::Circle(kMiddle, 24)) | ticks, color);
  Bold(canvas, Shape::Circle(kMiddle, 7), Color::Hex(0xe53935));
}

void Check(VectorCanvas& canvas, const Color& color) {
  Bold(canvas, Shape::Stroke({{22, 52}, {42, 72}, {78, 30}}, 14), color);
}

void Ad(VectorCanvas& canvas, const Color& color) {
  // A screen with a play mark: watch a video.
  Bold(canvas, Shape::Box({50, 50}, {40, 30}, 10), color);
  Detail(canvas, Shape::Polygon({{42, 37}, {64, 50}, {42, 63}}).Grown(3), Color::White());
}

// Pairs each id with the function that draws it. The atlas looks these ids up in the sprite
// catalogue and throws if one has no entry, so a new row here needs an entry there. The row order
// is also the order in which the atlas places the icons.
constexpr std::array kDrawings{
    IconDrawing{kCoin, Coin},         IconDrawing{kGem, Gem},
    IconDrawing{kStar, Star},         IconDrawing{kLock, Lock},
    IconDrawing{kSettings, Settings}, IconDrawing{kHome, Home},
    IconDrawing{kArmory, Armory},     IconDrawing{kShop, Shop},
    IconDrawing{kClose, Close},       IconDrawing{kArrows, Arrows},
    IconDrawing{kWind, Wind},         IconDrawing{kPlay, Play},
    IconDrawing{kPause, Pause},       IconDrawing{kAd, Ad},
    IconDrawing{kAim, Aim},           IconDrawing{kCheck, Check},
};

}  // namespace

// The interface's icons, then the weapons' pictures.
std::span<const IconDrawing> IconDrawings() {
  // Built once, on the first call, and not changed afterwards. The returned span and the pointers
  // the atlas keeps to its elements rely on that: adding to the vector later could move them.
  static const std::vector<IconDrawing> all = [] {
    std::vector<IconDrawing> drawings(kDrawings.begin(), kDrawings.end());
    const std::span<const IconDrawing> weapons = WeaponIconDrawings();
    drawings.insert(drawings.end(), weapons.begin(), weapons.end());
    return drawings;
  }();
  return all;
}

}  // namespace content::icons
