/*
 * Paints two emblems side by side into one texture and registers them as named sprites of an
 * atlas. Registering hands the sheet a painting function rather than pixels. Cell order ties the
 * two halves together: the painter's list puts the crown in cell 0 and the trophy in cell 1, and
 * the sprite rectangles must name the same cells.
 */
#include "content/clash/results/ResultEmblems.h"

#include <map>
#include <memory>
#include <string>

#include "content/Palette.h"
#include "content/icons/IconStyle.h"
#include "platform/render/VectorCanvas.h"
#include "platform/runtime/World.h"
#include "platform/ui/SpriteLibrary.h"

namespace content::clash {

namespace {

using platform::Color;
using platform::Vec2;
using platform::VectorCanvas;
using Shape = platform::VectorShape;
namespace pal = palette::results;

constexpr int kCell = 192;  // pixels per emblem, square
constexpr int kMargin = 6;  // clear pixels round each, so that mipmaps keep the two apart
// 192 + 2 * 6 = 204, so the sheet is 408 by 204 pixels and the emblems start at x = 6 and x = 210.
constexpr int kPitch = kCell + 2 * kMargin;

// The emblem's square in the sheet's pixels, from the top-left corner.
Vec2 Origin(int index) { return {static_cast<float>(index * kPitch + kMargin), static_cast<float>(kMargin)}; }

// Points are in the icon frame's units, mirrored about x = 50. Each call paints over the ones
// before, so the jewels must follow the body.
void Crown(VectorCanvas& canvas) {
  const Shape body = Shape::Polygon({{14, 70}, {10, 30}, {32, 50}, {50, 18}, {68, 50}, {90, 30}, {86, 70}}).Grown(2);
  const Shape band = Shape::Box({50, 76}, {38, 9}, 4);
  icons::Bold(canvas, body | band, pal::kCrown);
  for (const Vec2 tip : {Vec2{10, 28}, Vec2{50, 15}, Vec2{90, 28}})
    icons::Bold(canvas, Shape::Circle(tip, 6.5f), icons::Tint(pal::kCrown, 0.25f));
  icons::Detail(canvas, Shape::Box({50, 76}, {34, 3}, 1.5f), icons::Shade(pal::kCrown, 0.25f));
  icons::Detail(canvas, Shape::Circle({50, 58}, 7), pal::kJewel);
  icons::Detail(canvas, Shape::Circle({30, 62}, 4.5f) | Shape::Circle({70, 62}, 4.5f), palette::fight::kBarPlayer);
}

void Trophy(VectorCanvas& canvas) {
  const Shape cup = Shape::Polygon({{22, 16}, {78, 16}, {74, 40}, {62, 54}, {38, 54}, {26, 40}}).Grown(3);
  const Shape handles =
      Shape::Stroke(icons::Arc({24, 30}, 12, 180, 360), 7) | Shape::Stroke(icons::Arc({76, 30}, 12, 0, 180), 7);
  const Shape stem = Shape::Box({50, 64}, {6, 9}, 2);
  const Shape base = Shape::Box({50, 80}, {22, 8}, 3);
  // Painted before the cup, which then covers the part of the handles that overlaps it.
  icons::Bold(canvas, handles, icons::Shade(pal::kTrophy, 0.12f));
  icons::Bold(canvas, cup | stem | base, pal::kTrophy);
  icons::Detail(canvas, Shape::Box({50, 80}, {13, 3}, 1.5f), icons::Shade(pal::kTrophy, 0.3f));
  icons::Detail(canvas, Shape::Box({38, 30}, {3.5f, 10}, 3), Color::White().WithAlpha(0.55f));
}

platform::Texture Paint() {
  VectorCanvas canvas(2 * kPitch, kPitch);
  const auto size = static_cast<float>(kCell);
  int index = 0;
  for (void (*draw)(VectorCanvas&) : {Crown, Trophy}) {
    const Vec2 origin = Origin(index++);
    // Set anew for each emblem: it moves the origin to the cell and scales icons::kUnits to 192
    // pixels, so the drawing functions need not know their cell.
    canvas.SetFrame(origin, size / icons::kUnits, origin, origin + size);
    draw(canvas);
  }
  return canvas.ToTexture("ResultEmblems");
}

}  // namespace

void AddResultEmblems(platform::World& world) {
  auto* sprites = world.TryGet<platform::SpriteLibrary>();
  // The crown stands for both sprites, since they are added together; a repeated call therefore
  // adds no second atlas.
  if (!sprites || sprites->Find(kCrownSprite)) return;
  auto sheet = std::make_shared<const platform::SpriteSheet>([] { return Paint(); });
  const auto size = static_cast<float>(kCell);
  // Rows counted from the sheet's lower-left corner; the one row sits kMargin above it.
  const auto cell = [size](int index) { return platform::Rect{Origin(index).x, kMargin, size, size}; };
  // This size must match the canvas made in Paint, or the cells would point at the wrong pixels.
  sprites->AddAtlas(sheet, {2.0f * kPitch, static_cast<float>(kPitch)},
                    {{std::string(kCrownSprite), cell(0)}, {std::string(kTrophySprite), cell(1)}});
}

}  // namespace content::clash
