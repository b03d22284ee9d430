/*
 * Builds shooting targets and impact effects as object hierarchies assembled from primitive
 * shapes. Each builder places a root under the given parent, hangs drawn shapes and colliders on
 * it, adds the gameplay component, then hands that component references to the parts it works on.
 * Animation clips find those parts by child name and are played by clip name, so the names in the
 * clip makers and in the builders must agree. Heights are measured from the parent's origin, which
 * stands for the ground, and the shooter is on the -Z side. Shared helpers paint rings, build
 * stands, make hidden burst pieces and set up one-shot particles.
 */
#include "content/classic/TargetModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "classic/Breakables.h"
#include "classic/MissObject.h"
#include "classic/PopUpObject.h"
#include "classic/Target.h"
#include "classic/TargetExtended.h"
#include "classic/TargetStatic.h"
#include "content/CueSource.h"
#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/World.h"

namespace content {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Vec3;

namespace pal = palette::targets;
// The backing is a disc 2 * kBackingHalf thick; each ring lies a little proud of the one under it,
// so that no two faces share a depth.
constexpr float kBackingHalf = 0.03f;
// Full thickness of one ring, halved where it is used because the cylinder primitive is two units
// tall at scale 1.
constexpr float kRingThickness = 0.008f;
// Smaller than the thickness, so neighbouring rings overlap: ring 0 spans 0.032 to 0.040 in front
// of the centre and ring 1 spans 0.038 to 0.046, leaving no gap and 0.006 between their front
// faces.
constexpr float kRingStep = 0.006f;

// Makes the looping "Move" clip. The empty path addresses the object that carries the animation,
// and position keys are absolute, so rest must be that object's own local position. Each motion
// ends on the pose it starts from, otherwise the loop would jump.
std::shared_ptr<const platform::AnimationClip> MotionClip(const TargetMotion& motion, const Vec3& rest) {
  auto clip = std::make_shared<platform::AnimationClip>("Move", platform::WrapMode::Loop);
  const float t = motion.period;
  switch (motion.kind) {
    // Passes through rest twice per cycle. With distance 2 and period 3 the offset is +2 at 0.75
    // s, 0 at 1.5 s, -2 at 2.25 s and 0 again at 3 s.
    case TargetMotion::Kind::Slide:
      clip->Position("", 0, rest).Position("", t * 0.25f, rest + Vec3(motion.distance, 0, 0));
      clip->Position("", t * 0.75f, rest - Vec3(motion.distance, 0, 0)).Position("", t, rest);
      break;
    // Goes up only: the object rises to rest plus distance at half the period and never dips below
    // rest.
    case TargetMotion::Kind::Bob:
      clip->Position("", 0, rest).Position("", t * 0.5f, rest + Vec3(0, motion.distance, 0)).Position("", t, rest);
      break;
    // Here distance is an angle in degrees about Z, and rest plays no part because only rotation
    // is keyed.
    case TargetMotion::Kind::Swing:
      clip->Rotation("", 0, platform::math::Identity())
          .Rotation("", t * 0.25f, platform::math::Euler(0, 0, motion.distance))
          .Rotation("", t * 0.75f, platform::math::Euler(0, 0, -motion.distance))
          .Rotation("", t, platform::math::Identity());
      break;
    // Leaves a clip without keys; both callers test for None first and do not ask for one.
    case TargetMotion::Kind::None: break;
  }
  clip->SetInterpolation(platform::Interpolation::Smooth);
  return clip;
}

// The hit wobble of a board hinged at its foot.
std::shared_ptr<const platform::AnimationClip> HitClip() {
  // Each swing is smaller than the last and goes the other way (14, -6, 3 degrees), and the last
  // key is upright, so the board ends where it began. "Board" must match the child name given in
  // BuildRingTarget.
  auto clip = std::make_shared<platform::AnimationClip>("Target");
  clip->Rotation("Board", 0, platform::math::Identity())
      .Rotation("Board", 0.08f, platform::math::Euler(14, 0, 0))
      .Rotation("Board", 0.22f, platform::math::Euler(-6, 0, 0))
      .Rotation("Board", 0.36f, platform::math::Euler(3, 0, 0))
      .Rotation("Board", 0.5f, platform::math::Identity());
  return clip;
}

// The final target falls over backwards; once it is down, nothing is left standing to shoot.
constexpr const char* kFallenEvent = "Fallen";

// Unlike the hit clip, this one ends tilted at 86 degrees, so the board stays down. The event
// fires at 0.45 s, when the board first lands at 88 degrees, before the small bounce to 80.
std::shared_ptr<const platform::AnimationClip> FallClip() {
  auto clip = std::make_shared<platform::AnimationClip>("Target2");
  clip->Rotation("Board", 0, platform::math::Identity())
      .Rotation("Board", 0.45f, platform::math::Euler(88, 0, 0))
      .Event(0.45f, kFallenEvent)
      .Rotation("Board", 0.55f, platform::math::Euler(80, 0, 0))
      .Rotation("Board", 0.65f, platform::math::Euler(86, 0, 0));
  return clip;
}

// The extended target's face spins once on its vertical axis.
std::shared_ptr<const platform::AnimationClip> SpinClip() {
  // A turn from 0 straight to 360 would join two equal orientations and show nothing, hence the
  // key at the half turn. Ending at 359.9 leaves 179.9 degrees onward against 180.1 back, so the
  // shorter way carries on in the same sense.
  auto clip = std::make_shared<platform::AnimationClip>("Spin");
  clip->Rotation("", 0, platform::math::Identity())
      .Rotation("", 0.3f, platform::math::Euler(0, 180, 0))
      .Rotation("", 0.6f, platform::math::Euler(0, 359.9f, 0));
  return clip;
}

// Painted rings on a disc facing the shooter (-Z); returns the outer ring's renderer.
platform::MeshRenderer& PaintRings(platform::World& world, platform::Transform& face, float diameter) {
  // Set by the first pass of the loop and dereferenced at the end, so the palette must hold at
  // least one ring colour.
  platform::MeshRenderer* outer = nullptr;
  const int count = static_cast<int>(std::size(pal::kRingRgb));
  for (int i = 0; i < count; ++i) {
    // Each ring is narrower by 18% of the full diameter: for 1.2 that gives 1.2, 0.984, 0.768 and
    // so on. A sixth ring would still be 10% wide, but a seventh would come out negative, which
    // limits how many colours the palette can have.
    const float d = diameter * (1.0f - 0.18f * static_cast<float>(i));
    // The 90 degree turn lays the cylinder's axis along Z so that its flat end faces the shooter.
    // Higher rings are further towards -Z, which keeps the smaller ones visible on top of the
    // larger.
    const Placement ring{.position = {0, 0, -(kBackingHalf + kRingStep * static_cast<float>(i + 1))},
                         .scale = {d, kRingThickness * 0.5f, d},
                         .euler = {90, 0, 0}};
    platform::GameObject& disc = Shape(world, face, "Ring" + std::to_string(i), PrimitiveType::Cylinder, ring,
                                       Paint(Color::Hex(pal::kRingRgb[i])));
    // Ring 0 is the widest one; BuildRingTarget gives its renderer to the target for the hit glow.
    if (i == 0) outer = disc.GetComponent<platform::MeshRenderer>();
  }
  return *outer;
}

// The root lies at the centre of the face, so the ground is at -centreHeight in its space.
// Supports reach up to 0.3 of the radius below the centre, which hides their tops behind the
// board: a centre at 1.5 with radius 0.6 gives legs 1.32 high.
void BuildStand(platform::World& world, platform::Transform& root, ImpactItemType material, float centreHeight,
                float radius) {
  const float legHeight = centreHeight - radius * 0.3f;
  // A board this close to the ground has no room for legs and gets no stand.
  if (legHeight <= 0) return;
  if (material == ImpactItemType::STEEL) {
    const auto steel = Textured(pal::kSteelPost, Surface::BrushedMetal, {1, 2}, "SteelPost");
    // The cylinder takes half its height as scale, while the boxes take their full size. At Z 0.12
    // the post stands behind the board's backing.
    Catcher(world, root, "Post", PrimitiveType::Cylinder,
            {.position = {0, -centreHeight + legHeight * 0.5f, 0.12f}, .scale = {0.12f, legHeight * 0.5f, 0.12f}},
            steel);
    // Raised by half its own 0.1 height, so it rests on the ground.
    Catcher(world, root, "Foot", PrimitiveType::Box,
            {.position = {0, -centreHeight + 0.05f, 0.12f}, .scale = {0.8f, 0.1f, 0.6f}},
            Textured(pal::kSteelFoot, Surface::BrushedMetal, {1, 1}, "SteelFoot"));
    // A collar where the post meets the board.
    Shape(world, root, "Collar", PrimitiveType::Cylinder,
          {.position = {0, -radius * 0.3f - 0.04f, 0.12f}, .scale = {0.18f, 0.04f, 0.18f}}, steel);
    return;
  }
  const auto wood = Textured(pal::kLegWood, Surface::Wood, {1, 2}, "LegWood");
  // The Z angle carries the sign of the side, so the tops lean inwards and the feet spread. The -8
  // degree tilt brings the tops forward to the board. The extra 0.2 of length runs past both ends,
  // so the tilted legs still reach the ground.
  for (float side : {-1.0f, 1.0f}) {
    Catcher(world, root, side < 0 ? "LegLeft" : "LegRight", PrimitiveType::Box,
            {.position = {side * radius * 0.6f, -centreHeight + legHeight * 0.5f, 0.25f},
             .scale = {0.1f, legHeight + 0.2f, 0.1f},
             .euler = {-8, 0, side * 6}},
            wood);
  }
  // An easel: a back leg props the front two, a cross bar ties them below the board. Drawn only,
  // so shots meet the front legs as before.
  const float backLength = legHeight + 0.1f;
  // Leans its top forward to the front legs. For legs 1.32 high it is 1.42 long: its foot comes
  // down near Z 0.94, about 0.01 above the ground, and its top ends near Z 0.27, just behind the
  // front pair.
  Shape(world, root, "LegBack", PrimitiveType::Box,
        {.position = {0, -centreHeight + backLength * 0.45f, 0.25f + backLength * 0.25f},
         .scale = {0.08f, backLength, 0.08f},
         .euler = {-28, 0, 0}},
        wood);
  Shape(world, root, "CrossBar", PrimitiveType::Box,
        {.position = {0, -centreHeight + legHeight * 0.45f, 0.25f + legHeight * 0.07f},
         .scale = {radius * 1.35f, 0.07f, 0.05f}},
        wood);
}

}  // namespace

// Nests root, Board and Face so that three movements stay independent: "Move" drives the root, the
// hit and fall clips turn Board, and the extended spin turns Face. Returns the root, whose origin
// is the centre of the face.
platform::GameObject& BuildRingTarget(platform::World& world, platform::Transform& parent, const RingTargetSpec& spec) {
  const bool steel = spec.material == ImpactItemType::STEEL;
  const float radius = spec.diameter * 0.5f;
  platform::GameObject& root = world.CreateGameObject(steel ? "SteelTarget" : "WoodTarget", &parent);
  root.transform().SetLocalPosition(spec.position);
  // A bobbing board floats; the others stand on legs (a sliding one rides them along its rail).
  if (spec.stand && spec.motion.kind != TargetMotion::Kind::Bob)
    BuildStand(world, root.transform(), spec.material, spec.position.y, radius);

  // The board hinges at its foot so that hits wobble it and a final target falls back.
  platform::GameObject& board = world.CreateGameObject("Board", &root.transform());
  // Board drops by the radius and Face rises by it again, so the face stays centred on the root
  // while Board turns about the bottom of the disc. For diameter 1.2 the offsets are -0.6 and
  // +0.6.
  board.transform().SetLocalPosition({0, -radius, 0});
  platform::GameObject& face = world.CreateGameObject("Face", &board.transform());
  face.transform().SetLocalPosition({0, radius, 0});
  Shape(world, face.transform(), "Backing", PrimitiveType::Cylinder,
        {.scale = {spec.diameter * 1.08f, kBackingHalf, spec.diameter * 1.08f}, .euler = {90, 0, 0}},
        steel ? Textured(pal::kSteelBacking, Surface::BrushedMetal, {1, 1}, "SteelBacking")
              : Textured(pal::kWoodBacking, Surface::Planks, {1, 1}, "WoodBacking"));
  platform::MeshRenderer& outerRing = PaintRings(world, face.transform(), spec.diameter);
  // It sits on the root, so it follows slide, bob and swing but not the tilt of Board. That is why
  // the fall has to switch it off explicitly.
  auto& collider = root.AddComponent<platform::BoxCollider>();
  collider.SetSize({spec.diameter, spec.diameter, 0.2f});

  // The kind of component is settled here, and the fields below are filled through the base type
  // for both. The extra wiring for an extended target comes later, behind a dynamic_cast.
  Target& target = spec.isExtended ? root.AddComponent<TargetExtended>() : root.AddComponent<Target>();
  target.value = spec.value;
  target.arrowParent = board;
  target.itemType = spec.material;
  target.isFinalTarget = spec.isFinal;
  target.canBlink = spec.blink;
  target.meshObjectToBlickOnHit = &outerRing;
  target.emissionMaterial = Glow(pal::kHitGlow, pal::kHitGlowEmission);
  // Read after the rings are painted, so the target holds the outer ring's ordinary material next
  // to the glowing one.
  target.material = outerRing.material();

  auto& animation = root.AddComponent<platform::Animation>();
  const bool moving = spec.motion.kind != TargetMotion::Kind::None;
  if (moving) {
    // The clip's rest is the same local position the root was given above; any other value would
    // make the target jump when the clip starts.
    animation.AddClip(MotionClip(spec.motion, spec.position));
    target.canStopAndPlay = true;
    // Must equal the clip name set in MotionClip.
    target.animToStopAndPlay = "Move";
  } else {
    // A still target has only the hit and fall clips, and neither may start by itself.
    animation.SetPlayAutomatically(false);
  }
  animation.AddClip(HitClip());
  animation.AddClip(FallClip());
  // The handler outlives this call, so it holds a Ref and looks the collider up when the event
  // fires, doing nothing if it has gone. Without it, an upright box would go on stopping shots
  // after the board is down.
  animation.SetEventHandler(kFallenEvent, [fallen = platform::Ref<platform::BoxCollider>(collider)] {
    if (platform::BoxCollider* fallenCollider = fallen.get()) fallenCollider->SetEnabled(false);
  });
  target._animation = animation;
  target.isStaticTarget = false;

  // The spin has its own animation component on Face, where the clip's empty path resolves to Face
  // itself. It can therefore run along with a wobble of Board.
  if (auto* extended = dynamic_cast<TargetExtended*>(&target)) {
    auto& spin = face.AddComponent<platform::Animation>();
    spin.SetPlayAutomatically(false);
    spin.AddClip(SpinClip());
    extended->onHitAnimation = spin;
  }
  return root;
}

// Needs no animation or stand: the root is the block's centre, and arrows are parented straight to
// it.
platform::GameObject& BuildBlockTarget(platform::World& world, platform::Transform& parent,
                                       const BlockTargetSpec& spec) {
  platform::GameObject& root = world.CreateGameObject("ConcreteBlock", &parent);
  root.transform().SetLocalPosition(spec.position);
  // The sand's grain, finer, reads as cast concrete.
  Shape(world, root.transform(), "Block", PrimitiveType::Box, {.scale = spec.size},
        Textured(pal::kConcrete, Surface::Sand, {4, 4}, "Concrete"));
  // Half of its 0.06 height is added to the block's half height, so it rests on the top face, and
  // it overhangs by 0.04 on each side. The collider below uses the block's size alone.
  Shape(world, root.transform(), "Cap", PrimitiveType::Box,
        {.position = {0, spec.size.y * 0.5f + 0.03f, 0}, .scale = {spec.size.x + 0.08f, 0.06f, spec.size.z + 0.08f}},
        Textured(pal::kConcreteCap, Surface::Sand, {4, 1}, "ConcreteCap"));
  platform::GameObject& face = world.CreateGameObject("Face", &root.transform());
  // Moves the ring origin from the centre to the front face, at Z -0.4 for a block 0.8 deep.
  face.transform().SetLocalPosition({0, 0, -spec.size.z * 0.5f});
  // Sized by the shorter side so that the rings fit on an oblong block: 1.2 by 1.2 gives a
  // diameter of 0.96.
  PaintRings(world, face.transform(), std::min(spec.size.x, spec.size.y) * 0.8f);
  root.AddComponent<platform::BoxCollider>().SetSize(spec.size);
  auto& target = root.AddComponent<TargetStatic>();
  target.value = spec.value;
  target.arrowParent = root;
  target.itemType = ImpactItemType::CONCRETE;
  return root;
}

namespace {

// Skin paints the whole fruit and flesh its burst pieces, both as hex RGB. Size is the full extent
// along each axis, not a radius.
struct FruitLook {
  const char* name;
  unsigned skin;
  unsigned flesh;
  Vec3 size;
};

FruitLook LookOf(FruitType fruit) {
  // There is no default case, so a compiler that checks enum switches can point out a fruit added
  // without a look.
  switch (fruit) {
    case FruitType::Carambole: return {"Carambole", 0xe8c830, 0xf6e27a, {0.26f, 0.4f, 0.26f}};
    case FruitType::Apple: return {"Apple", 0xc8202a, 0xf4efc8, {0.34f, 0.32f, 0.34f}};
    case FruitType::DragonFruit: return {"DragonFruit", 0xe0378f, 0xf7f4f0, {0.34f, 0.44f, 0.34f}};
    case FruitType::Pumpkin: return {"Pumpkin", 0xe8761a, 0xf2a040, {0.62f, 0.46f, 0.62f}};
    case FruitType::WaterMelon: return {"WaterMelon", 0x2f7a2a, 0xf0435a, {0.7f, 0.56f, 0.56f}};
  }
  // Reached only by a value outside the listed kinds, which still gets a plain white ball rather
  // than undefined data.
  return {"Fruit", 0xffffff, 0xffffff, {0.3f, 0.3f, 0.3f}};
}

// Positions and sizes are fractions of the model, since the parts are its children and take on its
// scale. That is also why BuildFruit passes a size of 1 on each axis.
void DecorateFruit(platform::World& world, platform::Transform& model, FruitType fruit, const Vec3& size) {
  const auto leaf = Paint(pal::kLeaf);
  Shape(world, model, "Stem", PrimitiveType::Cylinder,
        {.position = {0, size.y * 0.55f, 0}, .scale = {0.03f, 0.05f, 0.03f}}, Paint(pal::kStem));
  Shape(world, model, "Leaf", PrimitiveType::Sphere,
        {.position = {0.06f, size.y * 0.56f, 0}, .scale = {0.14f, 0.02f, 0.07f}, .euler = {0, 0, -20}}, leaf);
  switch (fruit) {
    case FruitType::WaterMelon:
      // Each stripe is a flattened sphere through the whole fruit, showing on two opposite sides,
      // so four of them 45 degrees apart make eight bands. The factor 1.01 lifts them just clear
      // of the skin.
      for (int i = 0; i < 4; ++i) {
        Shape(world, model, "Stripe" + std::to_string(i), PrimitiveType::Sphere,
              {.scale = {size.x * 1.01f, size.y * 1.01f, size.z * 0.18f}, .euler = {0, 45.0f * i, 0}},
              Paint(pal::kMelonStripe));
      }
      break;
    case FruitType::Pumpkin:
    case FruitType::Carambole:
      // Five narrow spheres 36 degrees apart show as ten bulges. They have the skin's own colour,
      // so only the outline changes.
      for (int i = 0; i < 5; ++i) {
        Shape(world, model, "Rib" + std::to_string(i), PrimitiveType::Sphere,
              {.scale = {size.x * 0.35f, size.y * 0.98f, size.z * 1.02f}, .euler = {0, 36.0f * i, 0}},
              Paint(Color::Hex(LookOf(fruit).skin)));
      }
      break;
    case FruitType::DragonFruit:
      // Six scales stand 60 degrees apart (1.047 radians), alternating between two heights. The
      // yaw is negative because a positive turn about Y runs against the cosine and sine used for
      // the position; this way each scale's long side points outwards.
      for (int i = 0; i < 6; ++i) {
        Shape(world, model, "Scale" + std::to_string(i), PrimitiveType::Sphere,
              {.position = {std::cos(i * 1.047f) * size.x * 0.45f, (i % 2 ? 0.05f : -0.07f),
                            std::sin(i * 1.047f) * size.z * 0.45f},
               .scale = {0.12f, 0.05f, 0.08f},
               .euler = {0, -60.0f * i, 30}},
              leaf);
      }
      break;
    case FruitType::Apple: break;
  }
}

// Pieces lie hidden inside the model until the burst; they never catch shots.
std::vector<platform::Ref<platform::Rigidbody>> BuildPieces(platform::World& world, platform::Transform& parent,
                                                            PrimitiveType shape, const Vec3& extent, const Color& color,
                                                            int count) {
  std::vector<platform::Ref<platform::Rigidbody>> pieces;
  const auto material = Paint(color);
  for (int i = 0; i < count; ++i) {
    // Spreads the pieces evenly around the centre, 60 degrees apart for six, while odd and even
    // ones sit above and below it. The division is inside the loop, so a count of zero gives an
    // empty list.
    const float angle = 2 * platform::math::kPi * static_cast<float>(i) / static_cast<float>(count);
    const Vec3 offset{std::cos(angle) * extent.x * 0.25f, (i % 2 ? 0.25f : -0.25f) * extent.y,
                      std::sin(angle) * extent.z * 0.25f};
    platform::GameObject& piece = Shape(
        world, parent, "Piece" + std::to_string(i), shape,
        {.position = offset, .scale = extent * 0.35f, .euler = {0, angle * platform::math::kRad2Deg, 20}}, material);
    piece.SetLayer(platform::layers::kIgnoreRaycast);
    // Only the drawing is switched off; the object stays active.
    piece.GetComponent<platform::MeshRenderer>()->SetEnabled(false);
    piece.AddComponent<platform::BoxCollider>();
    auto& body = piece.AddComponent<platform::Rigidbody>();
    body.SetMass(0.2f);
    // Kinematic bodies ignore gravity and forces, so the pieces stay in place inside the model
    // until something releases them.
    body.SetIsKinematic(true);
    pieces.emplace_back(body);
  }
  return pieces;
}

// Adds what fruit, glass and pop-up boards have in common: collider, value and sound. The caller
// must still set the mesh, the pieces and the item type on the returned component.
Breakables& MakeBreakable(platform::World& world, platform::GameObject& object, float radius, float height, int value) {
  auto& capsule = object.AddComponent<platform::CapsuleCollider>();
  capsule.SetRadius(radius);
  // A capsule cannot be shorter than its two round ends. The watermelon, with radius 0.35 and
  // height 0.56, gets 0.7.
  capsule.SetHeight(std::max(height, radius * 2));
  auto& breakable = object.AddComponent<Breakables>();
  breakable.value = value;
  breakable.audioSource = AddCueSource(object);
  // The clip library is optional; without one the hit sound is left unset.
  if (auto* clips = world.TryGet<platform::AudioClipLibrary>()) breakable._hitSound = clips->Find("HitTarget");
  return breakable;
}

// The supports belong to the parent and not to the swinging pivot, so they stand still while the
// fruit moves.
void MountFruit(platform::World& world, platform::Transform& parent, const FruitSpec& spec, const Vec3& size) {
  const auto wood = Textured(pal::kLegWood, Surface::Wood, {1, 2}, "MountWood");
  const Vec3& p = spec.position;
  if (spec.mount == FruitSpec::Mount::Post) {
    // Height of the fruit's underside, where the post ends: an apple at 1.5 is 0.32 tall, giving
    // 1.34. At or below the ground there is no room for a post.
    const float top = p.y - size.y * 0.5f;
    if (top <= 0) return;
    Catcher(world, parent, "FruitPost", PrimitiveType::Cylinder,
            {.position = {p.x, top * 0.5f, p.z}, .scale = {0.07f, top * 0.5f, 0.07f}}, wood);
    // The cup is 0.04 thick and centred 0.02 lower, so its upper face just touches the fruit.
    Catcher(world, parent, "FruitCup", PrimitiveType::Cylinder,
            {.position = {p.x, top - 0.02f, p.z}, .scale = {0.2f, 0.02f, 0.2f}}, wood);
    return;
  }
  // An arch over the fruit: the fruit hangs on a rope from its beam, clear of the target behind.
  const float beam = p.y + 1.1f;
  // The beam is 1.1 above the fruit's centre, the same figure BuildFruit uses for the hanging
  // pivot; change both together or the rope will miss the beam.
  for (float side : {-1.0f, 1.0f}) {
    Catcher(world, parent, "ArchPost", PrimitiveType::Box,
            {.position = {p.x + side * 1.3f, beam * 0.5f, p.z}, .scale = {0.12f, beam, 0.12f}}, wood);
  }
  Catcher(world, parent, "ArchBeam", PrimitiveType::Box, {.position = {p.x, beam, p.z}, .scale = {2.8f, 0.14f, 0.14f}},
          wood);
}

}  // namespace

// Builds a pivot, an unscaled fruit object under it and the scaled model under that. Collider and
// pieces go on the unscaled object, so their sizes are in world-like units. Returns the fruit, not
// the pivot that sways.
platform::GameObject& BuildFruit(platform::World& world, platform::Transform& parent, const FruitSpec& spec) {
  const FruitLook look = LookOf(spec.fruit);
  MountFruit(world, parent, spec, look.size);
  // A hanging fruit swings about the rope's top; a fruit on a post sways about its foot.
  const bool hanging = spec.mount == FruitSpec::Mount::Arch;
  platform::GameObject& pivot = world.CreateGameObject(std::string(look.name) + "Mount", &parent);
  // For an apple this is 1.1 when hanging and -0.16 on a post.
  const float pivotHeight = hanging ? 1.1f : -look.size.y * 0.5f;
  pivot.transform().SetLocalPosition(spec.position + Vec3(0, pivotHeight, 0));
  if (hanging) {
    // Runs from the pivot down to the top of the fruit. For an apple the centre is at -0.47 and
    // the half length is 0.47, so it ends at -0.94, which is 1.1 less half the fruit's height.
    Shape(world, pivot.transform(), "Rope", PrimitiveType::Cylinder,
          {.position = {0, -0.55f + look.size.y * 0.25f, 0}, .scale = {0.02f, 0.55f - look.size.y * 0.25f, 0.02f}},
          Paint(pal::kRope));
  }
  platform::GameObject& fruit = world.CreateGameObject(look.name, &pivot.transform());
  // Undoes the pivot's offset, so the fruit rests at the position in the spec whichever mount is
  // used.
  fruit.transform().SetLocalPosition({0, -pivotHeight, 0});
  platform::GameObject& model = Shape(world, fruit.transform(), "Model", PrimitiveType::Sphere, {.scale = look.size},
                                      Paint(Color::Hex(look.skin)));
  DecorateFruit(world, model.transform(), spec.fruit, {1, 1, 1});
  Breakables& breakable =
      MakeBreakable(world, fruit, std::max(look.size.x, look.size.z) * 0.5f, look.size.y, spec.value);
  breakable.mesh = model;
  // Attached to the fruit rather than the model, so the pieces neither take on the model's scale
  // nor depend on it once it is hidden.
  breakable.ObjectBreakableParts =
      BuildPieces(world, fruit.transform(), PrimitiveType::Sphere, look.size, Color::Hex(look.flesh), 6);
  breakable.itemType = ImpactItemType::FRUIT;
  breakable.fruitTypeIs = spec.fruit;
  if (spec.motion.kind != TargetMotion::Kind::None) {
    auto& animation = pivot.AddComponent<platform::Animation>();
    TargetMotion sway = spec.motion;
    // Whatever kind the spec names, a fruit can only swing, so distance is read as degrees even if
    // Slide or Bob was asked for.
    sway.kind = TargetMotion::Kind::Swing;
    animation.AddClip(MotionClip(sway, pivot.transform().localPosition()));
    breakable._animation = animation;
    breakable.animToStop = "Move";
    breakable.canStop = true;
  }
  return fruit;
}

// The position is the centre of the pane and is measured from the ground. Frame parts belong to
// the parent, so the returned pane holds only what bursts.
platform::GameObject& BuildGlassPane(platform::World& world, platform::Transform& parent, const GlassPaneSpec& spec) {
  const auto frameWood = Textured(pal::kPaneFrame, Surface::Wood, {1, 2}, "PaneFrame");
  const float w = spec.size.x;
  const float h = spec.size.y;
  // The frame stands on the ground and catches shots; the pane in it bursts.
  for (float side : {-1.0f, 1.0f}) {
    // Each post runs from the ground to the pane's top edge: a pane 1.4 high centred at 1.5 gives
    // 2.2. Standing 0.06 outside the edge and being 0.1 wide, it leaves a 0.01 gap beside the
    // glass.
    Catcher(world, parent, "PaneFrame", PrimitiveType::Box,
            {.position = {spec.position.x + side * (w * 0.5f + 0.06f), (spec.position.y + h * 0.5f) * 0.5f,
                          spec.position.z},
             .scale = {0.1f, spec.position.y + h * 0.5f, 0.12f}},
            frameWood);
  }
  // The extra 0.22 of width brings the lintel's ends flush with the outer sides of the posts.
  Catcher(world, parent, "PaneLintel", PrimitiveType::Box,
          {.position = spec.position + Vec3(0, h * 0.5f + 0.06f, 0), .scale = {w + 0.22f, 0.1f, 0.12f}}, frameWood);
  platform::GameObject& pane = world.CreateGameObject("GlassPane", &parent);
  pane.transform().SetLocalPosition(spec.position);
  platform::GameObject& model =
      Shape(world, pane.transform(), "Model", PrimitiveType::Box, {.scale = {w, h, 0.04f}}, Glass(pal::kGlass));
  Breakables& breakable = MakeBreakable(world, pane, w * 0.5f, h, spec.value);
  breakable.mesh = model;
  breakable.ObjectBreakableParts =
      BuildPieces(world, pane.transform(), PrimitiveType::Box, {w * 0.6f, h * 0.5f, 0.03f}, pal::kGlassShard, 8);
  breakable.itemType = ImpactItemType::GLASS;
  return pane;
}

namespace {

constexpr float kCoverHeight = 1.2f;
constexpr float kSlotDown = -0.1f;  // board centre hidden behind the cover
// A board is 0.9 across, so raised it spans 1.30 to 2.20: clear of the cover at 1.2 and under the
// lintel. Lowered, its top is at 0.35.
constexpr float kSlotUp = 1.75f;
constexpr float kLintelHeight = 2.45f;  // above a raised board's top edge

// The clips move the child called "Board", so the animator must sit on its parent, the slot. Rise
// and fall lengths come from the same tuning that the manager receives, which keeps its timing in
// step with what is seen.
std::shared_ptr<const platform::AnimatorController> PopUpController(const ClassicTuning::PopUps& popUps) {
  auto pose = [](const char* name, float from, float to, float length) {
    auto clip = std::make_shared<platform::AnimationClip>(name);
    clip->Position("Board", 0, {0, from, 0}).Position("Board", length, {0, to, 0});
    return clip;
  };
  auto controller = std::make_shared<platform::AnimatorController>();
  const int base = controller->AddLayer("Base");
  // Both ends are equal, so this state simply holds the hidden pose.
  controller->AddState(base, "Down", pose("Down", kSlotDown, kSlotDown, 0.01f));
  controller->AddState(base, "PopUp", pose("PopUp", kSlotDown, kSlotUp, popUps.riseSeconds));
  controller->AddState(base, "PopDown", pose("PopDown", kSlotUp, kSlotDown, popUps.fallSeconds));
  return controller;
}

}  // namespace

platform::GameObject& BuildPopUpGallery(platform::World& world, platform::Transform& parent,
                                        const PopUpGallerySpec& spec, const ClassicTuning::PopUps& popUps) {
  // Four slots at 1.4 give 6.2; the added 0.6 leaves a margin at the ends.
  const float width = spec.spacing * static_cast<float>(spec.slots) + 0.6f;
  // Built inactive and woken at the end, so that the waves start with the tuning set.
  platform::GameObject& gallery = world.CreateGameObject("PopUpGallery", &parent);
  gallery.SetActive(false);
  gallery.transform().SetLocalPosition(spec.position);
  // Cover, posts and lintel belong to the parent, not to the inactive gallery, so each adds the
  // gallery's position itself.
  Catcher(world, parent, "GalleryCover", PrimitiveType::Box,
          {.position = spec.position + Vec3(0, kCoverHeight * 0.5f, 0), .scale = {width, kCoverHeight, 0.3f}},
          Textured(pal::kGalleryCover, Surface::Planks, {2, 1}, "GalleryCover"));
  // An open booth: end posts and a lintel just above the raised boards, so that what stands
  // behind the gallery stays in sight over the cover.
  const auto frame = Textured(pal::kGalleryFrame, Surface::Wood, {1, 2}, "GalleryFrame");
  for (float side : {-1.0f, 1.0f}) {
    Catcher(world, parent, "GalleryPost", PrimitiveType::Box,
            {.position = spec.position + Vec3(side * (width * 0.5f - 0.06f), kLintelHeight * 0.5f, 0.5f),
             .scale = {0.12f, kLintelHeight, 0.12f}},
            frame);
  }
  Catcher(world, parent, "GalleryLintel", PrimitiveType::Box,
          {.position = spec.position + Vec3(0, kLintelHeight, 0.5f), .scale = {width, 0.12f, 0.12f}}, frame);
  const auto controller = PopUpController(popUps);
  std::vector<platform::Ref<PopUpObject>> shootable;
  for (int i = 0; i < spec.slots; ++i) {
    // Centres the row on the gallery: four slots at 1.4 stand at -2.1, -0.7, 0.7 and 2.1. They are
    // then set 0.5 behind the cover.
    const float x = (static_cast<float>(i) - static_cast<float>(spec.slots - 1) * 0.5f) * spec.spacing;
    platform::GameObject& slot = world.CreateGameObject("Slot" + std::to_string(i), &gallery.transform());
    slot.transform().SetLocalPosition({x, 0, 0.5f});
    platform::GameObject& board = world.CreateGameObject("Board", &slot.transform());
    board.transform().SetLocalPosition({0, kSlotDown, 0});
    // Groups backing and rings under one object, so the breakable can treat the whole drawn board
    // as its mesh.
    platform::GameObject& model = world.CreateGameObject("Model", &board.transform());
    Shape(world, model.transform(), "Backing", PrimitiveType::Cylinder,
          {.scale = {0.9f, kBackingHalf, 0.9f}, .euler = {90, 0, 0}}, Paint(pal::kWoodBacking));
    PaintRings(world, model.transform(), 0.8f);
    // The height is twice the radius, which makes the capsule a ball. It sits on Board and so
    // rises and sinks with it.
    Breakables& breakable = MakeBreakable(world, board, 0.42f, 0.84f, spec.value);
    breakable.mesh = model;
    breakable.ObjectBreakableParts =
        BuildPieces(world, board.transform(), PrimitiveType::Box, {0.8f, 0.8f, 0.05f}, pal::kWoodBacking, 5);
    breakable.itemType = ImpactItemType::WOOD;
    slot.AddComponent<platform::Animator>().SetController(controller);
    auto& popUp = slot.AddComponent<PopUpObject>();
    // The breakable is on Board and the pop-up logic on the slot, so events are passed on between
    // them. The Ref is tested because the subscription may outlast the pop-up.
    breakable.OnSetTarget.Subscribe([popUp = platform::Ref<PopUpObject>(popUp)] {
      if (popUp) popUp->OnSetTarget();
    });
    breakable.OnBreak.Subscribe([popUp = platform::Ref<PopUpObject>(popUp)] {
      if (popUp) popUp->OnArrowArrived();
    });
    // Kept for later, since the manager that each pop-up must point to does not exist yet.
    shootable.emplace_back(popUp);
  }
  // Added after the slots, so that its set-up finds them.
  auto& manager = gallery.AddComponent<PopUpManager>();
  manager.popUpLength = popUps.riseSeconds;
  manager.popDownLength = popUps.fallSeconds;
  manager.initialDelayRange = popUps.firstRiseDelay;
  manager.initialStayUp = popUps.firstStayUp;
  manager.minPerWave = popUps.minPerWave;
  manager.maxPerWave = popUps.maxPerWave;
  manager.stayUpRange = popUps.stayUp;
  manager.waveGapRange = popUps.waveGap;
  // Has to be done before the gallery is woken, or a pop-up could start without its manager.
  for (const auto& popUp : shootable) popUp->popUpManager = manager;
  gallery.SetActive(true);
  return gallery;
}

namespace {

// A burst of particles from the point of impact, back towards the shooter.
struct EffectLook {
  // Names the effect object and, with "Sprite" added, its material.
  const char* name;
  Color color;
  // Speed, size and lifetime are upper limits; Effect derives the lower ones from them.
  float speed;
  float size;
  float gravity;
  int count;
  Surface sprite = Surface::Chip;
  float endSizeScale = 1;  // dust spreads as it fades, chips shrink
  float lifetime = 0.8f;
};

// Sets up a one-shot burst and leaves the object inactive, to be shown when it is needed.
platform::GameObject& Effect(platform::World& world, platform::Transform& parent, const EffectLook& look) {
  platform::GameObject& effect = world.CreateGameObject(look.name, &parent);
  auto& particles = effect.AddComponent<platform::ParticleSystem>();
  particles.looping = false;
  particles.duration = 0.6f;
  particles.startColor = look.color;
  // Each particle draws from a range to vary the burst. Wood chips, with speed 4 and size 0.1, fly
  // at 1.6 to 4 and measure 0.05 to 0.1.
  particles.startSpeed = {look.speed * 0.4f, look.speed};
  particles.startSize = {look.size * 0.5f, look.size};
  particles.startLifetime = {look.lifetime * 0.45f, look.lifetime};
  particles.gravityModifier = look.gravity;
  particles.endSizeScale = look.endSizeScale;
  // Particles already in flight stay on their own course if the effect object is moved.
  particles.simulationSpace = platform::ParticleSimulationSpace::World;
  particles.shape = {.type = platform::ParticleShapeType::Cone, .radius = 0.05f, .angle = 60};
  particles.emission.rateOverTime = 0;
  // With a rate of zero, the whole count comes out at once at time 0.
  particles.emission.bursts = {{0, look.count}};
  // Twice one burst, which leaves room for a second while the first is still in the air.
  particles.SetMaxParticles(look.count * 2);
  particles.material = Sprite(Color::White(), look.sprite, std::string(look.name) + "Sprite");
  effect.SetActive(false);
  return effect;
}

}  // namespace

// Creates one reusable effect per material under the parent. Four are handed out as objects, the
// fruit one as its colour handler.
ImpactEffects BuildImpactEffects(platform::World& world, platform::Transform& parent) {
  ImpactEffects effects;
  effects.woodImpact = Effect(world, parent,
                              {.name = "WoodImpact",
                               .color = pal::kWoodChips,
                               .speed = 4,
                               .size = 0.1f,
                               .gravity = 1,
                               .count = 24,
                               .endSizeScale = 0.6f});
  effects.steelImpact = Effect(world, parent,
                               {.name = "SteelImpact",
                                .color = pal::kSteelSparks,
                                .speed = 9,
                                .size = 0.05f,
                                .gravity = 0.6f,
                                .count = 40,
                                .endSizeScale = 0.3f});
  // A see-through cloud that swells and thins out: the target stays in sight through it.
  effects.concreteImpact = Effect(world, parent,
                                  {.name = "ConcreteImpact",
                                   .color = pal::kConcreteDust,
                                   .speed = 1.2f,
                                   .size = 0.3f,
                                   .gravity = -0.02f,
                                   .count = 30,
                                   .sprite = Surface::Smoke,
                                   .endSizeScale = 3.5f,
                                   .lifetime = 1.4f});
  effects.glassImpact = Effect(world, parent,
                               {.name = "GlassImpact",
                                .color = pal::kGlassSplinters,
                                .speed = 5,
                                .size = 0.09f,
                                .gravity = 1.2f,
                                .count = 36,
                                .endSizeScale = 0.7f});
  // Juice in the fruit's colour (set at the hit) in soft drops, and seeds.
  platform::GameObject& fruit = Effect(world, parent,
                                       {.name = "FruitImpact",
                                        .color = Color::White(),
                                        .speed = 4,
                                        .size = 0.12f,
                                        .gravity = 1.5f,
                                        .count = 40,
                                        .sprite = Surface::Smoke,
                                        .endSizeScale = 1.6f});
  // A child of the juice effect, so showing or hiding the juice does the same to the seeds.
  platform::GameObject& seeds = world.CreateGameObject("Seeds", &fruit.transform());
  auto& seedParticles = seeds.AddComponent<platform::ParticleSystem>();
  // Duration and lifetime are copied from the juice, so the two systems start and end together.
  const auto& juice = *fruit.GetComponent<platform::ParticleSystem>();
  seedParticles.looping = false;
  seedParticles.duration = juice.duration;
  seedParticles.startSpeed = {1, 3};
  seedParticles.startSize = {0.03f, 0.06f};
  seedParticles.startLifetime = juice.startLifetime;
  seedParticles.gravityModifier = 1;
  seedParticles.simulationSpace = platform::ParticleSimulationSpace::World;
  seedParticles.emission.rateOverTime = 0;
  seedParticles.emission.bursts = {{0, 16}};
  seedParticles.SetMaxParticles(32);
  seedParticles.material = Sprite(Color::White(), Surface::Chip, "SeedSprite");
  auto& handler = fruit.AddComponent<ParticlesColorHandler>();
  // The handler is given both systems, the juice first and the seeds second.
  handler._particleSystem = {fruit.GetComponent<platform::ParticleSystem>(), &seedParticles};
  effects.fruitImpact = handler;
  return effects;
}

}  // namespace content
