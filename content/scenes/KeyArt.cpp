#include "content/scenes/KeyArt.h"

#include <array>
#include <cmath>

#include "content/Palette.h"
#include "content/UiKit.h"

namespace content {
namespace {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;

// --- layout, in canvas units of the 1080 x 1920 portrait layout, from the screen's centre -------

constexpr float kArtWidth = 1600;         // wider than the layout, for screens wider than it
constexpr float kSkyTop = 1300;           // above the layout's top edge, for taller screens
constexpr int kSkyBands = 48;             // the sky's gradient, top to horizon
constexpr float kHorizonY = -140;         // of the horizon
constexpr Vec2 kSunPosition{-300, -110};  // setting behind the dunes
constexpr float kSunSize = 220;
constexpr float kSunGlowSize = 420;
constexpr float kSunGlowAlpha = 0.25f;
// Dunes: discs sunk into the horizon, far to near, and drifts on the sand in front.
struct Dune {
  Vec2 position;
  float size;
};
constexpr std::array<Dune, 3> kDunes{Dune{{-520, -470}, 900}, Dune{{460, -540}, 1000}, Dune{{-60, -580}, 1000}};
constexpr std::array<Dune, 3> kDrifts{Dune{{-380, -640}, 90}, Dune{{420, -760}, 110}, Dune{{-120, -880}, 80}};
constexpr float kDriftStretch = 6;     // a drift's width over its height
constexpr float kGroundHeight = 1000;  // below the horizon, past the screen's bottom
// The target: a face of rings on two legs, its centre above the horizon.
constexpr Vec2 kTargetPosition{0, 90};
constexpr float kFaceSize = 520;
constexpr float kRingStep = 0.19f;  // of the face's size, from one ring to the next
constexpr float kRimShade = 0.6f;   // the wooden rim round the face
constexpr float kRimWidth = 36;
constexpr Vec2 kLegSize{32, 540};
constexpr float kLegSpread = 150;  // of each foot from the middle
constexpr float kLegTurn = 12;     // degrees from upright
constexpr float kLegDrop = 270;    // of the legs' centres below the face's
constexpr Vec2 kShadowPosition{30, -535};
constexpr Vec2 kShadowSize{460, 56};
constexpr float kShadowAlpha = 0.25f;
// The arrow in the gold, coming from the lower right.
constexpr Vec2 kArrowHit{22, 30};  // from the face's centre
constexpr float kArrowTurn = 28;   // degrees of the shaft from the horizontal
constexpr Vec2 kShaftSize{520, 16};
constexpr Vec2 kNockSize{60, 22};
constexpr Vec2 kFletchSize{120, 40};
constexpr float kFletchSpread = 26;  // of each vane from the shaft
constexpr float kFletchTurn = 18;    // degrees of each vane from the shaft
constexpr float kHoleSize = 34;
constexpr float kRadiansPerDegree = 3.14159265f / 180;

RectTransform& Shape(platform::World& world, const char* name, RectTransform& parent, Vec2 position, Vec2 size,
                     Color color, float radius = 0) {
  RectTransform& rect = ui::At(world, name, parent, ui::kCentre, position, size);
  ui::Panel(rect, color, radius).SetRaycastTarget(false);
  return rect;
}

RectTransform& Turned(RectTransform& rect, float degrees) {
  rect.transform().SetLocalEulerAngles({0, 0, degrees});
  return rect;
}

void BuildSky(platform::World& world, RectTransform& art) {
  const float bandHeight = (kSkyTop - kHorizonY) / kSkyBands;
  for (int band = 0; band < kSkyBands; ++band) {
    const float t = static_cast<float>(band) / (kSkyBands - 1);
    const float y = kSkyTop - bandHeight * (static_cast<float>(band) + 0.5f);
    // One unit of overlap hides the seams between bands.
    Shape(world, "Sky", art, {0, y}, {kArtWidth, bandHeight + 1},
          platform::Lerp(palette::desert::kSkyTop, palette::desert::kSkyHorizon, t * t));
  }
  Shape(world, "SunGlow", art, kSunPosition, {kSunGlowSize, kSunGlowSize},
        palette::desert::kSun.WithAlpha(kSunGlowAlpha), kSunGlowSize * 0.5f);
  Shape(world, "Sun", art, kSunPosition, {kSunSize, kSunSize}, palette::desert::kSun, kSunSize * 0.5f);
}

void BuildGround(platform::World& world, RectTransform& art) {
  for (const Dune& dune : kDunes) {
    Shape(world, "Dune", art, dune.position, {dune.size, dune.size}, palette::desert::kDarkSand, dune.size * 0.5f);
  }
  Shape(world, "Ground", art, {0, kHorizonY - kGroundHeight * 0.5f}, {kArtWidth, kGroundHeight},
        palette::desert::kSand);
  for (const Dune& drift : kDrifts) {
    Shape(world, "Drift", art, drift.position, {drift.size * kDriftStretch, drift.size}, palette::desert::kDarkSand,
          drift.size * 0.5f);
  }
}

void BuildTarget(platform::World& world, RectTransform& art) {
  Shape(world, "Shadow", art, kTargetPosition + kShadowPosition, kShadowSize, Color::Black().WithAlpha(kShadowAlpha),
        kShadowSize.y * 0.5f);
  for (float side : {-1.0f, 1.0f}) {
    Turned(Shape(world, "Leg", art, kTargetPosition + Vec2{side * kLegSpread * 0.5f, -kLegDrop}, kLegSize,
                 palette::targets::kLegWood, kLegSize.x * 0.5f),
           side * kLegTurn);
  }
  const Color wood = palette::targets::kWoodBacking;
  const Color rim{wood.r * kRimShade, wood.g * kRimShade, wood.b * kRimShade, 1};
  const float rimSize = kFaceSize + kRimWidth;
  Shape(world, "Rim", art, kTargetPosition, {rimSize, rimSize}, rim, rimSize * 0.5f);
  float ring = kFaceSize;
  for (unsigned rgb : palette::targets::kRingRgb) {
    Shape(world, "Ring", art, kTargetPosition, {ring, ring}, Color::Hex(rgb), ring * 0.5f);
    ring -= kFaceSize * kRingStep;
  }
}

void BuildArrow(platform::World& world, RectTransform& art) {
  const Vec2 hit = kTargetPosition + kArrowHit;
  const float radians = -kArrowTurn * kRadiansPerDegree;
  const Vec2 along{std::cos(radians), std::sin(radians)};  // from the tip back to the nock
  const Vec2 across{-along.y, along.x};
  Shape(world, "Hole", art, hit, {kHoleSize, kHoleSize}, palette::kTextOutline, kHoleSize * 0.5f);
  const Vec2 shaftCentre = hit + along * (kShaftSize.x * 0.5f);
  Turned(Shape(world, "Shaft", art, shaftCentre, kShaftSize, palette::targets::kLegWood, kShaftSize.y * 0.5f),
         -kArrowTurn);
  const Vec2 tail = hit + along * kShaftSize.x;
  for (float side : {-1.0f, 1.0f}) {
    Turned(Shape(world, "Fletch", art, tail - along * (kFletchSize.x * 0.5f) + across * (side * kFletchSpread),
                 kFletchSize, Color::Hex(palette::targets::kRingRgb[side > 0 ? 0 : 3]), kFletchSize.y * 0.5f),
           -kArrowTurn + side * kFletchTurn);
  }
  Turned(Shape(world, "Nock", art, tail, kNockSize, palette::kTextOutline, kNockSize.y * 0.5f), -kArrowTurn);
}

}  // namespace

void BuildKeyArt(platform::World& world, RectTransform& screen) {
  RectTransform& art = ui::At(world, "KeyArt", screen, ui::kCentre, {0, 0}, {0, 0});
  BuildSky(world, art);
  BuildGround(world, art);
  BuildTarget(world, art);
  BuildArrow(world, art);
}

}  // namespace content
