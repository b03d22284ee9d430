#include "content/clash/preview/AimPreview.h"

#include <memory>
#include <string>

#include "clash/preview/DrawProjection.h"
#include "clash/preview/DrawScroller.h"
#include "content/Palette.h"
#include "content/UiKit.h"
#include "content/clash/preview/DashedLine.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::clash {

using platform::Color;
using platform::GameObject;
using platform::LineRenderer;
using platform::RectTransform;
using platform::Vec2;
namespace pal = palette::aim;

namespace {

// --- the lines, world units ----------------------------------------------------------------
// How a trajectory is drawn: a band with dashes along it.
struct LineLook {
  float bandStartWidth;
  float bandEndWidth;
  Color band;
  float dashWidth;
  float dashLength;
  float gapLength;
  Color dash;
};
constexpr int kDashCount = 40;  // about 36 units of the live path, past the farthest opponent
const LineLook kLiveLook{0.13f, 0.08f, pal::kBand, 0.075f, 0.6f, 0.3f, pal::kDash};
const LineLook kLastLook{0.08f, 0.05f, pal::kLastBand, 0.045f, 0.35f, 0.3f, pal::kLastDash};

// Unlit and see-through: the lines' colours are their own.
std::shared_ptr<platform::Material> LineMaterial() {
  auto material = std::make_shared<platform::Material>("AimLine", platform::MaterialShading::Unlit);
  material->SetTransparent(true);
  return material;
}

using MaterialPtr = std::shared_ptr<platform::Material>;

LineRenderer& Line(platform::World& world, const std::string& name, platform::Transform& parent, float startWidth,
                   float endWidth, Color color, const MaterialPtr& material) {
  auto& line = world.CreateGameObject(name, &parent).AddComponent<LineRenderer>();
  line.startWidth = startWidth;
  line.endWidth = endWidth;
  line.startColor = color;
  line.endColor = color;
  line.castShadows = false;
  line.SetSharedMaterial(material);
  line.SetEnabled(false);
  return line;
}

// The line the projection writes its `pathPoints` points into; the look is its DashedLine's, so
// it has no width of its own.
LineRenderer& TrajectoryLine(platform::World& world, const std::string& name, platform::Transform& parent,
                             const LineLook& look, const MaterialPtr& material, int pathPoints) {
  LineRenderer& points = Line(world, name, parent, 0, 0, Color::Clear(), material);
  auto& dashed = points.gameObject().AddComponent<DashedLine>();
  dashed.source = points;
  LineRenderer& band =
      Line(world, name + "Band", points.transform(), look.bandStartWidth, look.bandEndWidth, look.band, material);
  band.endColor = look.band.WithAlpha(0);
  band.SetPositionCount(pathPoints);  // it always carries the whole path: a copy then only moves points
  dashed.band = band;
  dashed.dashLength = look.dashLength;
  dashed.gapLength = look.gapLength;
  dashed.color = look.dash;
  for (int i = 0; i < kDashCount; ++i) {
    LineRenderer& dash = Line(world, name + "Dash" + std::to_string(i), points.transform(), look.dashWidth,
                              look.dashWidth, look.dash, material);
    // A dash always has two points; laying the dashes then only moves them.
    dash.SetPositionCount(2);
    dashed.dashes.emplace_back(dash);
  }
  return points;
}

// --- the read-out, canvas units of the 1080 x 1920 layout ----------------------------------
constexpr Vec2 kRightMiddle{1, 0.5f};
constexpr float kReadoutX = -92;    // from the right edge to the pill's centre
constexpr Vec2 kPillSize{156, 84};  // with its rim
constexpr float kPillRim = 5;
constexpr float kPillRadius = 42;
constexpr int kNumberSize = 46;
constexpr float kTravel = 300;                   // the pill's highest and lowest place
constexpr float kUnitsPerDegree = kTravel / 50;  // the whole clamp of the angle fills the travel
constexpr Vec2 kTrackSize{14, 2 * kTravel + 40};
constexpr float kMarkEvery = 10;  // degrees between marks on the track
constexpr Vec2 kMarkSize{34, 4};
constexpr Vec2 kLevelMarkSize{56, 6};  // the mark of a level shot

template <typename G>
G& Passive(G& graphic) {
  graphic.SetRaycastTarget(false);  // the touch area under the read-out takes the drag
  return graphic;
}

void Track(platform::World& world, RectTransform& canvas) {
  RectTransform& track = ui::At(world, "AimTrack", canvas, kRightMiddle, {kReadoutX, 0}, kTrackSize);
  Passive(ui::Panel(track, pal::kTrack, kTrackSize.x / 2));
  for (float degrees = -50; degrees <= 50; degrees += kMarkEvery) {
    const bool level = degrees == 0;
    RectTransform& mark = ui::At(world, "AimMark" + std::to_string(static_cast<int>(degrees)), track, ui::kCentre,
                                 {0, degrees * kUnitsPerDegree}, level ? kLevelMarkSize : kMarkSize);
    Passive(ui::Panel(mark, pal::kTrackMark, 2));
  }
}

struct Pill {
  RectTransform* base = nullptr;
  platform::Text* number = nullptr;
};

struct PillLook {
  Color rim;
  Color face;
  Color ink;
};

// A rounded pill with a rim that parts it from any ground, and its number.
Pill MakePill(platform::World& world, const std::string& name, RectTransform& canvas, const PillLook& look) {
  RectTransform& base = ui::At(world, name, canvas, kRightMiddle, {kReadoutX, 0}, kPillSize);
  Passive(ui::Panel(base, look.rim, kPillRadius));
  RectTransform& face = ui::Fill(world, name + "Face", base, kPillRim);
  Passive(ui::Panel(face, look.face, kPillRadius - kPillRim));
  platform::Text& number = Passive(ui::Label(ui::Fill(world, name + "Text", face), "0", kNumberSize, look.ink));
  return {&base, &number};
}

}  // namespace

AimPreviewParts BuildAimPreview(platform::World& world, RectTransform& canvas) {
  GameObject& root = world.CreateGameObject("AimPreview");
  auto& projection = root.AddComponent<DrawProjection>();
  const MaterialPtr material = LineMaterial();
  projection.lineRenderer_Current =
      TrajectoryLine(world, "AimLine", root.transform(), kLiveLook, material, projection.maxPoints);
  projection.lineRenderer_Last =
      TrajectoryLine(world, "LastAimLine", root.transform(), kLastLook, material, projection.maxPoints);

  RectTransform& readout = ui::Fill(world, "AimReadout", canvas);
  Track(world, readout);
  const Pill ghost = MakePill(world, "GhostAngle", readout, {pal::kGhostRim, pal::kGhostPill, pal::kGhostInk});
  ghost.base->gameObject().SetActive(false);
  const Pill live = MakePill(world, "AimAngle", readout, {pal::kPillRim, pal::kPill, pal::kPillInk});

  auto& scroller = live.base->gameObject().AddComponent<DrawScroller>();
  scroller.arcAngleTextBase = *live.base;
  scroller.arcAngleText = *live.number;
  scroller.ArcAngleTextBase = *live.base;
  scroller.GhostArcAngleTextBase = *ghost.base;
  scroller.GhostArcAngleText = *ghost.number;
  scroller.yMultiplier = kUnitsPerDegree;
  scroller.uiYClampMin = -kTravel;
  scroller.uiYClampMax = kTravel;
  auto& audio = live.base->gameObject().AddComponent<platform::AudioSource>();
  audio.SetPlayOnAwake(false);
  scroller.audioSource = audio;
  if (const auto* clips = world.TryGet<platform::AudioClipLibrary>())
    scroller.tickSfx = clips->Find(SoundNames::kAimTick);

  projection.drawScroller = scroller;
  projection.readout = readout.gameObject();
  readout.gameObject().SetActive(false);  // until the player's first turn
  return {&projection, &scroller};
}

}  // namespace content::clash
