/*
 * Loads the bow looks and sounds from JSON and builds a bow from one look. BuildBowModel makes the
 * riser and grip, lets Limb build two mirrored limbs, collects their joints in a BowFrame for the
 * look's features, and finally strings the bow between the tips. SegmentLength and TipDepth repeat
 * the geometry that Limb builds, so the three must change together.
 */
#include "content/classic/BowModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>

#include "classic/AnimationSoundPlayer.h"
#include "classic/BowString.h"
#include "content/CueSource.h"
#include "content/JsonField.h"
#include "content/LookList.h"
#include "content/SoundBankClip.h"
#include "content/classic/SceneryKit.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/World.h"

namespace content {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;

namespace {

// Any other name gives a sphere.
PrimitiveType TipShape(const std::string& tips) {
  if (tips == "cone") return PrimitiveType::Cone;
  if (tips == "box") return PrimitiveType::Box;
  if (tips == "torus") return PrimitiveType::Torus;
  return PrimitiveType::Sphere;
}

// The limbs sweep back towards the archer: each segment turns by half the curve more than the
// one before, the outer one narrower.
constexpr float kLimbRoot = 0.08f;  // half the riser's height

// Half the span, less the riser's half height, shared by two segments: a span of 1.2 gives (0.6 -
// 0.08) / 2 = 0.26. It is measured along the limb, so a curved bow stands a little shorter than
// its span. The span must exceed 0.16 for any limb to remain.
float SegmentLength(const BowLook& look) { return (look.span * 0.5f - kLimbRoot) * 0.5f; }

// How far behind the grip the tips (and so the braced string) lie.
float TipDepth(const BowLook& look) {
  // The inner segment leans by half the curve; the outer adds a full curve on top, so it leans by
  // one and a half. With a segment of 0.26 and a curve of 20 degrees this is 0.26 * (sin 10 + sin
  // 30), about 0.175.
  const float segment = SegmentLength(look);
  return segment * (std::sin(glm::radians(look.curve * 0.5f)) + std::sin(glm::radians(look.curve * 1.5f)));
}

// One limb: two segments bending back from the grip, and the tip the string hangs from, its ear
// recurved towards the target. `segments` receives the segments' pivots.
GameObject& Limb(platform::World& world, const BowLook& look, platform::Transform& bow, float side,
                 const std::shared_ptr<platform::Material>& wood, const std::shared_ptr<platform::Material>& trim,
                 std::array<platform::Transform*, 2>& segments) {
  GameObject& root = world.CreateGameObject(side > 0 ? "UpperLimb" : "LowerLimb", &bow);
  root.transform().SetLocalPosition({0, side * kLimbRoot, 0});
  const float segment = SegmentLength(look);
  GameObject* joint = &root;
  for (int i = 0; i < 2; ++i) {
    GameObject& pivot = world.CreateGameObject("Segment" + std::to_string(i), &joint->transform());
    // The second pivot sits at the far end of the first segment, so the wood stays joined whatever
    // the curve.
    pivot.transform().SetLocalPosition({0, i == 0 ? 0.0f : side * segment, 0});
    // Each pivot is a child of the one before, so the angles add up: a curve of 20 turns the upper
    // limb by -10 and then by -20, -30 in all. The sign follows the side, so both limbs bend back.
    pivot.transform().SetLocalRotation(platform::math::Euler(-side * look.curve * (i + 1) * 0.5f, 0, 0));
    const float taper = i == 0 ? 1.0f : 0.75f;
    // A box is one unit tall, so it takes the whole segment as its scale and is centred half a
    // segment out from its pivot.
    Shape(world, pivot.transform(), "Wood", PrimitiveType::Box,
          {{0, side * segment * 0.5f, 0}, {look.thickness * 1.6f * taper, segment, look.thickness * taper}}, wood);
    segments[i] = &pivot.transform();
    joint = &pivot;
  }
  // A child of the outer segment at its far end, so it follows both bends and marks where the
  // string is fastened.
  GameObject& tip = world.CreateGameObject("Tip", &joint->transform());
  tip.transform().SetLocalPosition({0, side * segment, 0});
  Shape(world, tip.transform(), "Ear", PrimitiveType::Box,
        {{0, side * look.thickness * 0.9f, look.thickness * 0.5f},
         {look.thickness * 1.1f, look.thickness * 2.2f, look.thickness * 0.6f},
         {side * -look.curve * 1.5f, 0, 0}},
        wood);
  Shape(world, tip.transform(), "Ornament", TipShape(look.tips), {{0, 0, 0}, Vec3(look.thickness * 1.6f)}, trim);
  return tip;
}

// The limbs' finish over the bow's colour, glowing where the bow does.
std::shared_ptr<platform::Material> Finished(const BowLook& look, const platform::Color& color, std::string name) {
  auto material = PaintOrGlow(color, look.emission, std::move(name));
  // Lacquer is the surface without a texture: it keeps the plain colour.
  if (look.surface == "wood") material->SetMainTexture(SurfaceTexture(Surface::Wood));
  if (look.surface == "metal") material->SetMainTexture(SurfaceTexture(Surface::BrushedMetal));
  return material;
}

}  // namespace

BowData LoadBowData(const std::filesystem::path& file, platform::AudioClipLibrary& clips) {
  const JsonField root = JsonField::Load(file);
  BowData data;
  data.bows = ReadLookList<BowLook>(root.Field("bows"), "BowType", [](const JsonField& entry, BowLook& look) {
    look.limb = entry.Field("limb").Color();
    look.grip = entry.Field("grip").Color();
    look.string = entry.Field("string").Color();
    look.emission = entry.Field("emission").Color();
    look.span = entry.Field("span").PositiveFloat();
    // The curve, unlike span and thickness, may be zero: the limbs are then straight and TipDepth
    // is 0.
    look.curve = entry.Field("curve").Float();
    look.thickness = entry.Field("thickness").PositiveFloat();
    look.tips = entry.Field("tips").String();
    look.surface = entry.Field("surface").String();
    // Checked while loading, because Finished would silently leave an unknown surface untextured.
    if (look.surface != "wood" && look.surface != "metal" && look.surface != "lacquer")
      entry.Field("surface").Fail("\"wood\", \"metal\" or \"lacquer\"");
    look.accent = entry.Field("accent").Color();
    for (const JsonField& feature : entry.Field("features").Array()) {
      const auto known = std::find(std::begin(kBowFeatureNames), std::end(kBowFeatureNames), feature.String());
      if (known == std::end(kBowFeatureNames)) feature.Fail("a bow feature");
      // The position in kBowFeatureNames becomes the enum value, so the names must stay in the
      // order of BowFeature. The cast also relies on Fail not returning for an unknown name.
      look.features.push_back(static_cast<BowFeature>(known - std::begin(kBowFeatureNames)));
    }
  });
  const JsonField sounds = root.Field("sounds");
  data.pullSound = SoundBankClip(sounds.Field("pull"), clips);
  data.readySound = SoundBankClip(sounds.Field("ready"), clips);
  data.moveSound = SoundBankClip(sounds.Field("move"), clips);
  data.aimingSound = SoundBankClip(sounds.Field("aiming"), clips);
  return data;
}

GameObject& BuildBowModel(platform::World& world, const BowLook& look, platform::Transform& parent, GameObject& nock,
                          const platform::AudioClipPtr& pullSound) {
  GameObject& bow = world.CreateGameObject(std::string("Bow_").append(NameOf(look.type)), &parent);
  // Switched off before any component is added, so all of them are wired while the bow is
  // inactive. It is returned that way, and the caller decides when to show it.
  bow.SetActive(false);
  // The braced string runs through the parent's origin, the grip stands in front of it.
  bow.transform().SetLocalPosition({0, 0, TipDepth(look)});
  const std::string name(NameOf(look.type));
  auto wood = Finished(look, look.limb, name + "Limb");
  auto trim = Finished(look, look.grip, name + "Trim");
  // The riser is 0.2 tall and reaches 0.1 each way, past the limbs' roots at 0.08, so the joints
  // are covered.
  Shape(world, bow.transform(), "Riser", PrimitiveType::Box, {{0, 0, 0}, {0.05f, kLimbRoot * 2 + 0.04f, 0.06f}}, wood);
  Shape(world, bow.transform(), "Grip", PrimitiveType::Cylinder, {{0, -0.01f, -0.01f}, {0.06f, 0.07f, 0.07f}}, trim);
  BowFrame frame{.bow = &bow.transform(),
                 .segment = SegmentLength(look),
                 .thickness = look.thickness,
                 .limb = wood,
                 .trim = trim,
                 .accent = PaintOrGlow(look.accent, look.emission, name + "Accent")};
  // Limb fills the frame's segments and returns the tip. Both limbs must be built before the
  // features, which receive the finished frame.
  GameObject& upper = Limb(world, look, bow.transform(), 1, wood, trim, frame.segments[0]);
  GameObject& lower = Limb(world, look, bow.transform(), -1, wood, trim, frame.segments[1]);
  frame.tips = {&upper.transform(), &lower.transform()};
  for (BowFeature feature : look.features) AddBowFeature(world, feature, frame);

  GameObject& stringObject = world.CreateGameObject("String", &bow.transform());
  auto& line = stringObject.AddComponent<platform::LineRenderer>();
  // Three points for a string that can be drawn: upper tip, nock and lower tip.
  line.SetPositionCount(3);
  line.startWidth = line.endWidth = 0.008f;
  line.startColor = line.endColor = look.string;
  line.SetSharedMaterial(Paint(look.string, name + "String"));
  auto& drawn = stringObject.AddComponent<BowString>();
  drawn.upperTip = upper;
  // The nock belongs to the caller and not to this bow, so it has to exist for as long as the
  // string refers to it.
  drawn.nock = nock;
  drawn.lowerTip = lower;
  drawn.line = line;

  // The creak plays the pull sound through a source on the bow itself.
  auto& creak = bow.AddComponent<AnimationSoundPlayer>();
  creak.audioSource = AddCueSource(bow);
  creak.audioClip = pullSound;
  return bow;
}

}  // namespace content
