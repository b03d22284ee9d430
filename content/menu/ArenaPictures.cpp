/*
 * Paints a landscape for each arena in kArenas onto one tall sheet and registers the pictures as
 * named sprites. AddArenaPictures hands the library the sheet, with Paint as its painter, and a
 * cell per picture; ArenaPicture then refers to a picture by name alone, so the atlas has to be
 * added before that name can be found. Paint and the cell table compute the same layout separately
 * from the shared constants and the order of kArenas. Each scene is painted from back to front, so
 * moving a call changes what covers what.
 */
#include "content/menu/ArenaPictures.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/icons/IconStyle.h"
#include "platform/render/VectorCanvas.h"

namespace content::menuscene {

namespace {

using icons::Shade;
using icons::Tint;
using platform::Color;
using platform::Vec2;
using platform::VectorCanvas;
using platform::VectorPaint;
using Shape = platform::VectorShape;

// Each picture is drawn in a frame of kWide x kHigh units (y down) and painted at kPixelsPerUnit.
constexpr float kWide = 160;
constexpr float kHigh = 100;
// The scale affects the sheet, the cells and the size ArenaPicture reports, but not the scenes,
// which are written in units. At 3, a picture is 480 x 300 pixels.
constexpr float kPixelsPerUnit = 3;
constexpr int kPictureWidth = static_cast<int>(kWide * kPixelsPerUnit);
constexpr int kPictureHeight = static_cast<int>(kHigh * kPixelsPerUnit);
constexpr int kMargin = 6;  // clear pixels between pictures, so mipmaps keep them apart
// With a margin on both sides a cell is 312 pixels high and the sheet 492 wide; three arenas make
// it 936 high.
constexpr int kCellHeight = kPictureHeight + 2 * kMargin;
constexpr int kSheetWidth = kPictureWidth + 2 * kMargin;

// The order here is the order of the rows on the sheet. A new arena needs the array size raised
// and a case in Draw.
constexpr std::array<SceneNames, 3> kArenas{SceneNames::RoundModeDesert, SceneNames::RoundModeSnow,
                                            SceneNames::RoundModeIsland};

// The one place where the names are built, so the registered cells and the sprites that refer to
// them cannot drift apart.
std::string PictureName(SceneNames arena) { return "arena_" + std::string(NameOf(arena)); }

void Solid(VectorCanvas& canvas, const Shape& shape, const Color& color) {
  canvas.Fill(shape, VectorPaint::Solid(color));
}

void Sky(VectorCanvas& canvas, const Color& top, const Color& horizon, float horizonY) {
  // The box reaches one unit past the frame on each side, which keeps its soft edges out of the
  // picture.
  canvas.Fill(Shape::Box({kWide / 2, kHigh / 2}, {kWide / 2 + 1, kHigh / 2 + 1}),
              VectorPaint::Vertical(top, horizon, 0, horizonY));
}

// The sun: a soft halo in two rings round a bright disc.
void Sun(VectorCanvas& canvas, Vec2 at, float radius, const Color& disc, const Color& halo) {
  // The widest ring goes first, then the narrower one, then the disc on top. A radius of 10 gives
  // circles of 22, 15 and 10. Both alphas scale the halo's own, so a fainter halo colour fades the
  // two rings alike.
  Solid(canvas, Shape::Circle(at, radius * 2.2f), halo.WithAlpha(halo.a * 0.35f));
  Solid(canvas, Shape::Circle(at, radius * 1.5f), halo.WithAlpha(halo.a * 0.6f));
  Solid(canvas, Shape::Circle(at, radius), disc);
}

void Cloud(VectorCanvas& canvas, Vec2 at, float size, const Color& color) {
  // The puffs and the rounded base are joined into one shape, so a translucent colour shows no
  // darker patches where they overlap. All offsets scale with `size`, and the undersides line up
  // about one `size` below `at`, giving the cloud its flat bottom.
  const Shape puff = Shape::Circle(at, size) | Shape::Circle(at + Vec2(size * 1.1f, size * 0.25f), size * 0.8f) |
                     Shape::Circle(at + Vec2(-size * 1.1f, size * 0.3f), size * 0.7f) |
                     Shape::Box(at + Vec2(0, size * 0.55f), {size * 1.7f, size * 0.45f}, size * 0.45f);
  Solid(canvas, puff, color);
}

// The ground under a rolling crest: y = base - height * sin(...) across the picture, closed at
// the bottom edge.
Shape Ridge(float base, float height, float waves, float phase) {
  std::vector<Vec2> points;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const float x = kWide * static_cast<float>(i) / kSteps;
    // `waves` counts full waves across the picture and `phase` is in radians. A value below 1
    // shows only part of a wave, a single long slope for instance.
    const float t = x / kWide * waves * 2 * glm::pi<float>() + phase;
    // The sine is mapped to 0..1, so the crest stays between base - height and base: Ridge(66, 10,
    // ...) moves between y = 56 and 66.
    points.emplace_back(x - 0.5f, base - height * (0.5f + 0.5f * std::sin(t)));
  }
  // These corners lie a unit outside the frame, so the polygon's bottom edge falls out of sight.
  points.emplace_back(kWide + 1, kHigh + 1);
  points.emplace_back(-1, kHigh + 1);
  return Shape::Polygon(std::move(points));
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
  std::vector<Vec2> points;
  constexpr int kSteps = 40;
  // Stops before kSteps because the polygon closes itself; one more step would repeat the first
  // point.
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2 * glm::pi<float>() * static_cast<float>(i) / kSteps;
    points.emplace_back(centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a));
  }
  return Shape::Polygon(std::move(points));
}

// --- desert: dunes in three bands under a high sun, a mesa far off, saguaros in front ----------

void Cactus(VectorCanvas& canvas, Vec2 foot, float height, const Color& color) {
  // The trunk and arms are sized from this half width. A cactus 28 high gets 3.36, so a trunk
  // about 6.7 wide, and the same value as corner radius rounds its top.
  const float w = height * 0.12f;
  Shape body = Shape::Box(foot - Vec2(0, height / 2), {w, height / 2}, w);
  // An arm leaves the trunk sideways and then turns up: the left one at 45% of the height, rising
  // to 75%, the right one from 60% to 85%. The uneven heights keep the plant from looking
  // mirrored.
  body = body | Shape::Stroke({foot + Vec2(0, -height * 0.45f), foot + Vec2(-w * 2.6f, -height * 0.45f),
                               foot + Vec2(-w * 2.6f, -height * 0.75f)},
                              w * 1.6f);
  body = body | Shape::Stroke({foot + Vec2(0, -height * 0.6f), foot + Vec2(w * 2.4f, -height * 0.6f),
                               foot + Vec2(w * 2.4f, -height * 0.85f)},
                              w * 1.5f);
  // The grown copy goes under the body and shows as a thin dark rim. It is made from the finished
  // union, so no rim crosses the places where the arms join.
  Solid(canvas, body.Grown(0.8f), Shade(color, 0.45f));
  canvas.Fill(body, VectorPaint::Vertical(Tint(color, 0.2f), Shade(color, 0.15f), foot.y - height, foot.y));
  Solid(canvas, Shape::Box(foot - Vec2(w * 0.35f, height / 2), {w * 0.18f, height * 0.42f}, w * 0.18f),
        Tint(color, 0.3f).WithAlpha(0.6f));
}

void Desert(VectorCanvas& canvas) {
  namespace d = palette::arena_desert;
  Sky(canvas, d::kSkyTop, d::kSkyHorizon, 62);
  Sun(canvas, {122, 24}, 10, d::kSunDisc, d::kSunHalo);
  Cloud(canvas, {36, 20}, 6, d::kCloud);
  // A mesa on the horizon, its strata in a darker band.
  const Shape mesa = Shape::Polygon({{8, 62}, {16, 44}, {44, 42}, {52, 62}});
  Solid(canvas, mesa, Tint(d::kSandstone, 0.25f));
  // Clipping the band to the mesa lets a plain box end exactly on the sloping sides.
  Solid(canvas, mesa.Within(Shape::Box({30, 50}, {30, 2})), Tint(d::kSandstoneBand, 0.25f));
  // This dune has to follow the mesa: its crest lies between about y = 56 and 60 there and hides
  // the mesa's flat foot at 62.
  canvas.Fill(Ridge(66, 10, 1.2f, 0.4f), VectorPaint::Vertical(Tint(d::kDune, 0.2f), d::kDune, 56, 70));
  canvas.Fill(Ridge(80, 14, 0.8f, 2.2f), VectorPaint::Vertical(Tint(d::kSand, 0.15f), d::kSand, 64, 84));
  // With 0.6 of a wave the near dune shows one long rise, from about y = 94 at the left edge to 84
  // at the right.
  canvas.Fill(Ridge(96, 12, 0.6f, 4.0f), VectorPaint::Vertical(Tint(d::kSand, 0.3f), Shade(d::kSand, 0.08f), 82, 100));
  // Ripples in the near sand.
  for (int i = 0; i < 5; ++i) {
    // The heights repeat in threes, 88, 91.5 and 95, while x moves on by 30, so the ripples don't
    // line up in a row.
    const float y = 88 + static_cast<float>(i % 3) * 3.5f;
    const float x = 16 + static_cast<float>(i) * 30;
    Solid(canvas, Shape::Stroke({{x, y}, {x + 10, y - 1.2f}, {x + 20, y}}, 0.9f), Shade(d::kSand, 0.12f));
  }
  Cactus(canvas, {30, 88}, 28, d::kCactus);
  // Smaller and with its foot higher in the picture than the first, which makes it read as farther
  // away.
  Cactus(canvas, {138, 80}, 18, d::kCactus);
  Solid(canvas, Ellipse({102, 90}, {6, 2.6f}), d::kRock);
  Solid(canvas, Ellipse({100, 89}, {3.5f, 1.2f}), Tint(d::kRock, 0.3f));
}

// --- snow: two peaks with snowcaps, a row of pines, drifts in front -----------------------------

Shape Peak(Vec2 top, float halfWidth, float base) {
  return Shape::Polygon({top, {top.x + halfWidth, base}, {top.x - halfWidth, base}});
}

void Pine(VectorCanvas& canvas, Vec2 foot, float height, const Color& needles, const Color& snow) {
  Solid(canvas, Shape::Box(foot - Vec2(0, height * 0.08f), {height * 0.05f, height * 0.1f}),
        palette::arena_snow::kTrunk);
  // The tiers are stacked from the bottom up, each covering the tip of the one below. They are 0.4
  // of the height tall but only 0.26 apart, so they overlap. The last one starts 0.64 above the
  // foot, which puts the treetop at 1.04 of `height`.
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    const float bottom = foot.y - height * (0.12f + 0.26f * t);
    const float half = height * (0.32f - 0.07f * t);
    const Shape layer =
        Shape::Polygon({{foot.x, bottom - height * 0.4f}, {foot.x + half, bottom}, {foot.x - half, bottom}});
    Solid(canvas, layer, tier % 2 == 0 ? needles : Shade(needles, 0.12f));
    Solid(canvas, layer.Within(Shape::Box({foot.x, bottom - height * 0.36f}, {half, height * 0.05f})), snow);
  }
}

void Snow(VectorCanvas& canvas) {
  namespace s = palette::arena_snow;
  Sky(canvas, s::kSkyTop, s::kSkyHorizon, 66);
  Sun(canvas, {34, 20}, 7, s::kSunDisc, s::kSunHalo);
  Cloud(canvas, {128, 16}, 5, s::kCloud);
  // The summits (112, 18) and (58, 28) are written again as `top` inside the loop, where the
  // shading and the snow are placed from them; move a peak in both places.
  const Shape far = Peak({112, 18}, 44, 70);
  const Shape near = Peak({58, 28}, 52, 72);
  // The far peak comes first so the near one overlaps it, and its lighter rock suggests distance.
  // The loop tells the two apart by address.
  for (const Shape* peak : {&far, &near}) {
    const bool isFar = peak == &far;
    const Color rock = isFar ? Tint(s::kMountain, 0.25f) : s::kMountain;
    Solid(canvas, *peak, rock);
    // The shaded flank: the peak's right half a shade darker.
    const Vec2 top = isFar ? Vec2(112, 18) : Vec2(58, 28);
    Solid(canvas, peak->Within(Shape::Polygon({top, {top.x + 60, 80}, {top.x, 80}})), Shade(rock, 0.15f));
    // The cap is wider than the peak and starts two units above the summit, so after clipping it
    // reaches both slopes. What remains visible of its own outline is the zigzag lower edge, 13 to
    // 20 units below the top.
    Solid(canvas,
          peak->Within(Shape::Polygon({{top.x - 30, top.y + 18},
                                       {top.x - 8, top.y + 14},
                                       {top.x, top.y + 20},
                                       {top.x + 10, top.y + 13},
                                       {top.x + 30, top.y + 18},
                                       {top.x, top.y - 2}})),
          s::kSnow);
  }
  canvas.Fill(Ridge(78, 8, 0.9f, 1.0f), VectorPaint::Vertical(s::kSnow, s::kSnowShade, 70, 82));
  for (int i = 0; i < 6; ++i) {
    // Odd pines shift 5 units right and stand 2 lower, and heights cycle through 26, 30 and 34, so
    // the row looks irregular: x runs 14, 46, 68, 100, 122, 154.
    const float x = 14 + static_cast<float>(i) * 27 + (i % 2 == 0 ? 0 : 5);
    Pine(canvas, {x, 80 + static_cast<float>(i % 2) * 2}, 26 + static_cast<float>(i % 3) * 4, s::kPine, s::kSnow);
  }
  canvas.Fill(Ridge(100, 10, 0.7f, 3.0f), VectorPaint::Vertical(s::kSnow, s::kSnowShade, 86, 100));
  // A frozen pond in the front drift.
  Solid(canvas, Ellipse({112, 94}, {20, 3.5f}), s::kIce);
  Solid(canvas, Shape::Stroke({{100, 94}, {108, 93}, {114, 95}}, 0.6f), s::kIceCrack);
  for (int i = 0; i < 14; ++i) {
    // The remainders scatter the flakes without a random generator, so the picture is the same
    // each time it is painted. Flake 1 lands at (39, 27), flake 5 at (30, 59); x stays within 2 to
    // 158 and y within 4 to 63.
    const Vec2 flake{static_cast<float>((i * 37) % 157) + 2, static_cast<float>((i * 23) % 60) + 4};
    Solid(canvas, Shape::Circle(flake, 0.9f), s::kSnowflake);
  }
}

// --- island: sea to the horizon, a sandy island with palms and a hut, surf along its shore -------

void Palm(VectorCanvas& canvas, Vec2 foot, float height, float lean) {
  namespace i = palette::arena_island;
  std::vector<Vec2> trunk;
  for (int step = 0; step <= 8; ++step) {
    const float t = static_cast<float>(step) / 8;
    // The lean grows with the square of the height, so the trunk leaves the ground upright and
    // bends more towards the top: with a lean of -8 it is 2 units over at half height and 8 at the
    // crown.
    trunk.emplace_back(foot.x + lean * t * t, foot.y - height * t);
  }
  Solid(canvas, Shape::Stroke(trunk, 3.2f).Grown(0.5f), Shade(i::kPalmTrunk, 0.4f));
  Solid(canvas, Shape::Stroke(trunk, 3.2f), i::kPalmTrunk);
  const Vec2 crown = trunk.back();
  for (int leaf = 0; leaf < 6; ++leaf) {
    // The fronds fan out from -160 to -20 degrees in steps of 28, which is across the top since y
    // points down.
    const float a = glm::radians(-160.0f + 28.0f * static_cast<float>(leaf));
    // Squashing the fan to 0.6 and lowering it by 0.35 makes the outer fronds droop. On a palm 34
    // high the first tip ends about 2.7 units below the crown, while the third still rises about
    // 4.3 above it.
    const Vec2 tip = crown + Vec2(std::cos(a), std::sin(a) * 0.6f + 0.35f) * (height * 0.55f);
    // Lifting the middle point above the straight line arches the frond.
    const Vec2 mid = (crown + tip) * 0.5f + Vec2(0, -height * 0.08f);
    const Shape frond = Shape::Stroke({crown, mid, tip}, 3.4f);
    Solid(canvas, frond, leaf % 2 == 0 ? i::kPalmLeaf : i::kPalmLeafDark);
  }
  Solid(canvas, Shape::Circle(crown + Vec2(-1.2f, 1.8f), 1.6f) | Shape::Circle(crown + Vec2(1.4f, 2.0f), 1.6f),
        i::kCoconut);
}

void Island(VectorCanvas& canvas) {
  namespace i = palette::arena_island;
  // Shared by the sky's gradient and the sea's box, so the two move together.
  constexpr float kHorizon = 56;
  Sky(canvas, i::kSkyTop, i::kSkyHorizon, kHorizon);
  Sun(canvas, {130, 18}, 8, i::kSunDisc, i::kSunHalo);
  Cloud(canvas, {30, 18}, 6, i::kCloud);
  Cloud(canvas, {86, 28}, 4, i::kCloud);
  // The box runs from y = 55.5 to 101.5: half a unit over the horizon, so no gap opens there, and
  // past the bottom of the frame.
  canvas.Fill(Shape::Box({kWide / 2, (kHorizon + kHigh) / 2 + 0.5f}, {kWide / 2 + 1, (kHigh - kHorizon) / 2 + 1}),
              VectorPaint::Vertical(i::kSea, Shade(i::kSea, 0.2f), kHorizon, kHigh));
  // The shallows round the island, the beach on them, a grassy rise behind the sand.
  Solid(canvas, Ellipse({80, 80}, {66, 14}), Tint(i::kShallows, 0.1f));
  Solid(canvas, Ellipse({80, 79}, {56, 10}), i::kBeach);
  // Subtracting a slightly higher ellipse leaves a thin crescent along the beach's lower edge,
  // about two units deep in the middle, between y = 87 and 89.
  Solid(canvas, Ellipse({80, 82}, {56, 7}).Minus(Ellipse({80, 78}, {56, 9})), i::kWetSand);
  // The clip ends at y = 74, the ellipse's middle, so just its upper half shows and it rises from
  // the sand with a flat foot.
  Solid(canvas, Ellipse({66, 74}, {26, 6}).Within(Shape::Box({66, 70}, {30, 4})), Shade(i::kPalmLeaf, 0.1f));
  // A stilt hut on the right of the beach.
  for (const float x : {104.0f, 116.0f}) Solid(canvas, Shape::Box({x, 76}, {0.9f, 5}), i::kStilt);
  Solid(canvas, Shape::Box({110, 68}, {8, 4.5f}), i::kHutWall);
  Solid(canvas, Shape::Box({110, 69}, {2, 3.5f}), i::kDoorway);
  Solid(canvas, Shape::Polygon({{99, 64.5f}, {110, 56}, {121, 64.5f}}), i::kThatch);
  // The floor plank goes on after the wall, door and stilts and covers the line where they meet,
  // around y = 72.
  Solid(canvas, Shape::Box({110, 72.8f}, {10, 0.8f}), i::kPlank);
  // The palms follow the hut so their fronds may pass in front of it, and their opposite leans
  // spread the two crowns apart.
  Palm(canvas, {44, 80}, 34, -8);
  Palm(canvas, {62, 81}, 26, 7);
  Solid(canvas, Ellipse({134, 83}, {6, 3}) | Ellipse({140, 84}, {4, 2.2f}), i::kRock);
  // Surf lines on the sea.
  for (int k = 0; k < 6; ++k) {
    const float x = 8 + static_cast<float>(k) * 27;
    // Even strokes lie in front of the island at y = 94 and odd ones near the horizon at 62.
    const float y = k % 2 == 0 ? 94 : 62;
    Solid(canvas, Shape::Stroke({{x, y}, {x + 6, y - 0.8f}, {x + 12, y}}, 0.8f), Color::White().WithAlpha(0.55f));
  }
}

void Draw(VectorCanvas& canvas, SceneNames arena) {
  switch (arena) {
    case SceneNames::RoundModeSnow: Snow(canvas); return;
    case SceneNames::RoundModeIsland: Island(canvas); return;
    // Serves RoundModeDesert, and any arena added to kArenas without a case of its own would be
    // painted as a desert too.
    default: Desert(canvas); return;
  }
}

platform::Texture Paint() {
  VectorCanvas canvas(kSheetWidth, kCellHeight * static_cast<int>(kArenas.size()));
  for (std::size_t i = 0; i < kArenas.size(); ++i) {
    const Vec2 origin(kMargin, static_cast<float>(kCellHeight * static_cast<int>(i) + kMargin));
    // The frame's origin is the picture's corner inside the margin, so each scene can draw from
    // (0, 0) without knowing its row. The last two arguments are the picture's own pixel
    // rectangle, margin left out.
    canvas.SetFrame(origin, kPixelsPerUnit, origin, origin + Vec2(kPictureWidth, kPictureHeight));
    Draw(canvas, kArenas[i]);
  }
  return canvas.ToTexture("ArenaPictures");
}

}  // namespace

void AddArenaPictures(platform::SpriteLibrary& library) {
  // The pictures are added together in a single atlas, so finding the first name means that all of
  // them are there and a repeated call does nothing.
  if (library.Find(PictureName(kArenas.front()))) return;
  auto sheet = std::make_shared<const platform::SpriteSheet>([] { return Paint(); });
  std::map<std::string, platform::Rect, std::less<>> cells;
  const int height = kCellHeight * static_cast<int>(kArenas.size());
  for (std::size_t i = 0; i < kArenas.size(); ++i) {
    const int top = kCellHeight * static_cast<int>(i) + kMargin;
    // Rows are painted from the top down, but a cell's y is measured from the bottom of the sheet.
    // With a height of 936 the first picture has top = 6 and y = 630, the second 318 and the third
    // 6.
    cells.emplace(PictureName(kArenas[i]),
                  platform::Rect{static_cast<float>(kMargin), static_cast<float>(height - top - kPictureHeight),
                                 static_cast<float>(kPictureWidth), static_cast<float>(kPictureHeight)});
  }
  library.AddAtlas(sheet, {static_cast<float>(kSheetWidth), static_cast<float>(height)}, cells);
}

platform::Sprite ArenaPicture(SceneNames arena) {
  for (SceneNames known : kArenas) {
    // The size is in pixels, 480 x 300, and matches the cell registered under the same name.
    if (known == arena) return platform::Sprite{PictureName(arena), {kPictureWidth, kPictureHeight}};
  }
  // A scene that is not in kArenas has no picture and gets an empty sprite.
  return {};
}

}  // namespace content::menuscene
