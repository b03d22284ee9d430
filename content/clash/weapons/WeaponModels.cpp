/*
 * Builds the clash weapons and their projectiles from primitive shapes and offers them to the
 * world's ClashAssets as templates. RegisterWeaponTemplates is the way in: for each weapon it
 * registers one closure for the held model and one for the projectile, so nothing is built until a
 * template is called. Both sides draw with the same shape functions, which keeps a bow's dummy
 * arrow like the arrow it shoots. The look's projectileAsset links the two: the projectile is
 * registered under it and the model's weapon component carries it. A projectile leaves here
 * dormant, with its trigger, trail, views and particles switched off.
 */
#include "content/clash/weapons/WeaponModels.h"

#include <memory>
#include <string>

#include "clash/projectiles/ProjectileArrow.h"
#include "clash/projectiles/ProjectileAxe.h"
#include "clash/projectiles/ProjectileSpear.h"
#include "clash/weapons/ArcheryAxe.h"
#include "clash/weapons/ArcheryBow.h"
#include "clash/weapons/ArcherySpear.h"
#include "clash/weapons/ClashAssets.h"
#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/runtime/World.h"

namespace content::clash {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
namespace pal = palette::fight;

namespace {

// --- sizes (metres, before a look's size) ------------------------------------------------------
constexpr float kBowSpan = 1.1f;    // tip to tip
constexpr float kBowSweep = 0.16f;  // how far the tips sit behind the grip
constexpr float kArrowLength = 0.8f;
constexpr float kSpearLength = 1.7f;
constexpr float kAxeHandle = 0.55f;
constexpr float kProjectileMass = 0.2f;
constexpr float kTriggerRadius = 0.07f;
constexpr float kTipRayReach = 0.9f;   // beyond the nose
constexpr float kRecurveReach = 0.1f;  // how far a recurve bow's tips curl forward
constexpr float kRecurveDrop = 0.05f;  // and back towards the grip
constexpr float kCrystalGlow = 0.45f;  // of an ice crystal's colour, as its emission

// --- views ---------------------------------------------------------------------------------------
constexpr int kFollowPriority = 30;
// Above the follow views' priority, so the two kinds of view never tie when both are enabled.
constexpr int kSloMoPriority = 40;
constexpr Vec3 kFollowOffset{1.4f, 0.7f, -2.6f};  // beside and behind the projectile, in world space
// The slow-motion view rides above and behind the projectile (in its lengths, so a spear and an
// axe fill the frame as an arrow does) and looks a few lengths past its nose: the projectile
// fills the lower part of the portrait frame, the opponent it closes on the upper middle.
constexpr Vec3 kSloMoRest{0.2f, 0.75f, -1.9f};
// Counted in projectile lengths from the root: for an arrow of size 1 the aim point lies 3 * 0.8 =
// 2.4 ahead, which is 2 beyond the front end of its shaft at 0.4.
constexpr float kSloMoLookAhead = 3;
constexpr float kFollowFieldOfView = 50;
constexpr float kSloMoFieldOfView = 50;

// --- effects ------------------------------------------------------------------------------------
constexpr float kTrailSeconds = 0.35f;
constexpr float kTrailWidth = 0.045f;

std::string Named(const char* kind, const ArcheryWeaponInfo& info) {
  return std::string(kind) + "_" + info.displayName;
}

// A primitive stretched between two points of `parent`'s space, `thickness` across.
GameObject& Rod(platform::World& world, Transform& parent, std::string name, PrimitiveType type, const Vec3& from,
                const Vec3& to, float thickness, std::shared_ptr<platform::Material> material) {
  // The two points must differ, because the direction is divided by this length when the rod is
  // turned.
  const Vec3 along = to - from;
  const float length = glm::length(along);
  // The Y scale is half the length because cylinders and capsules, the types passed here, stand
  // two units tall at scale 1. A box is one unit tall and would come out half as long as asked.
  GameObject& rod = Shape(world, parent, std::move(name), type,
                          {(from + to) * 0.5f, {thickness, length * 0.5f, thickness}}, std::move(material));
  // The primitive stands along Y, so turning up onto the rod's direction lays it between the
  // points; its centre is already at their midpoint and does not move.
  rod.transform().SetLocalRotation(platform::math::FromToRotation(platform::math::Up(), along / length));
  return rod;
}

// An arrow along +Z with its tip at the origin's front: head, shaft and three vanes.
void ArrowShape(platform::World& world, Transform& parent, const ClashWeaponLook& look, float length) {
  auto shaft = Paint(look.body, "ArrowShaft");
  // The shaft is centred on the parent, from -0.4 to 0.4 for a length of 0.8. The look's size
  // arrives only through length; the thicknesses here are fixed.
  Rod(world, parent, "Shaft", PrimitiveType::Cylinder, {0, 0, -length * 0.5f}, {0, 0, length * 0.5f}, 0.022f, shaft);
  Shape(world, parent, "Head", PrimitiveType::Cone, {{0, 0, length * 0.5f}, {0.05f, 0.12f, 0.05f}, {90, 0, 0}},
        Paint(pal::kSteel, "ArrowHead"));
  auto vane = Paint(look.accent, "ArrowVane");
  // The vanes stand at 0, 120 and 240 degrees around the shaft. One rotation serves twice: it
  // carries the offset of 0.025 around the axis and turns the box so that its 0.04 side points
  // outwards. At length 0.8 they sit at z = -0.33, just ahead of the tail.
  for (int i = 0; i < 3; ++i) {
    const Vec3 around{0, 0, 120.0f * static_cast<float>(i)};
    const Vec3 at = platform::math::Euler(around) * Vec3(0, 0.025f, -length * 0.5f + 0.07f);
    Shape(world, parent, "Vane", PrimitiveType::Box, {at, {0.004f, 0.04f, 0.12f}, around}, vane);
  }
}

// A spear along +Z, its point at the front, cut as its look says.
void SpearShape(platform::World& world, Transform& parent, const ClashWeaponLook& look, float length) {
  // The shaft stops at 0.42 of the length, inside the collar's place at 0.4 and short of the
  // head's centre at 0.46, so the collar hides the join. For a length of 1.7 these are 0.714, 0.68
  // and 0.782.
  Rod(world, parent, "Shaft", PrimitiveType::Cylinder, {0, 0, -length * 0.5f}, {0, 0, length * 0.42f}, 0.035f,
      Paint(look.body, "SpearShaft"));
  auto metal = Paint(look.accent, "SpearHead");
  const float head = length * 0.46f;
  switch (look.shape) {
    case WeaponShape::Crystal: {
      // A four-sided ice crystal that catches the light, with two shards at its foot.
      auto ice = Glow(look.accent, platform::Lerp(Color::Black(), look.accent, kCrystalGlow), "SpearCrystal");
      // The roll of 45 degrees sets the square section on its edge, which makes a plain box read
      // as a four-sided crystal.
      Shape(world, parent, "Crystal", PrimitiveType::Box, {{0, 0, head}, {0.07f, 0.07f, 0.26f}, {0, 0, 45}}, ice);
      // The side flips both the X offset and the yaw, so the two shards mirror each other.
      for (const float side : {1.0f, -1.0f}) {
        Shape(world, parent, "Shard", PrimitiveType::Box,
              {{side * 0.05f, 0, length * 0.36f}, {0.03f, 0.03f, 0.1f}, {0, side * 30, 45}}, ice);
      }
      break;
    }
    case WeaponShape::Broad:
      // A wide barbed blade over a crossbar, a tassel hanging from the collar.
      Shape(world, parent, "Point", PrimitiveType::Cone, {{0, 0, head}, {0.13f, 0.26f, 0.045f}, {90, 0, 0}}, metal);
      Shape(world, parent, "Crossbar", PrimitiveType::Box, {{0, 0, length * 0.37f}, {0.22f, 0.025f, 0.03f}}, metal);
      Shape(world, parent, "Tassel", PrimitiveType::Capsule, {{0, -0.06f, length * 0.39f}, {0.03f, 0.07f, 0.03f}},
            Paint(pal::kTassel, "SpearTassel"));
      break;
    // Leaf lands here, and so would a cut that belongs to another weapon type: a spear is never
    // left without a point.
    default:
      Shape(world, parent, "Point", PrimitiveType::Cone, {{0, 0, head}, {0.08f, 0.22f, 0.045f}, {90, 0, 0}}, metal);
      break;
  }
  // Collar and butt are shared by every cut and keep the metal paint, even under an ice head.
  Shape(world, parent, "Collar", PrimitiveType::Cylinder, {{0, 0, length * 0.4f}, {0.05f, 0.03f, 0.05f}, {90, 0, 0}},
        metal);
  Shape(world, parent, "Butt", PrimitiveType::Sphere, {{0, 0, -length * 0.5f}, Vec3(0.05f)}, metal);
}

// An axe whose handle runs along +Y from the origin and whose blade edge faces +Z.
void AxeShape(platform::World& world, Transform& parent, const ClashWeaponLook& look, float handle) {
  // The origin is the grip, a quarter of the way up the handle: for a handle of 0.55 the wood runs
  // from -0.1375 to 0.4125. BuildProjectile's centring offset depends on these fractions.
  Rod(world, parent, "Handle", PrimitiveType::Cylinder, {0, -handle * 0.25f, 0}, {0, handle * 0.75f, 0}, 0.035f,
      Paint(look.body, "AxeHandle"));
  auto metal = Paint(look.accent, "AxeHead");
  const float top = handle * 0.68f;
  Shape(world, parent, "Cheek", PrimitiveType::Box, {{0, top, 0.06f}, {0.025f, 0.12f, 0.14f}}, metal);
  // A flat disc whose axis is turned from Y onto X, so it stands upright in the handle's plane and
  // its rim forms the cutting edge. The half nearer the handle runs into the cheek.
  Shape(world, parent, "Blade", PrimitiveType::Cylinder, {{0, top, 0.13f}, {0.2f, 0.013f, 0.2f}, {0, 0, 90}}, metal);
  if (look.shape == WeaponShape::Double) {
    // A battle axe: a second blade where a woodsman's axe has its poll.
    Shape(world, parent, "Cheek", PrimitiveType::Box, {{0, top, -0.06f}, {0.025f, 0.12f, 0.14f}}, metal);
    Shape(world, parent, "Blade", PrimitiveType::Cylinder, {{0, top, -0.13f}, {0.2f, 0.013f, 0.2f}, {0, 0, 90}}, metal);
  } else {
    Shape(world, parent, "Poll", PrimitiveType::Box, {{0, top, -0.05f}, {0.04f, 0.07f, 0.06f}}, metal);
  }
}

// Prepares a one-shot puff on its own inactive object, to be switched on when it is needed. Speeds
// and sizes vary below the given maximum: a speed of 2.6 gives particles between 1.04 and 2.6.
platform::ParticleSystem& Burst(platform::World& world, Transform& parent, const char* name, const Color& color,
                                float speed, float size, float gravity, int count) {
  GameObject& effect = world.CreateGameObject(name, &parent);
  auto& particles = effect.AddComponent<platform::ParticleSystem>();
  particles.playOnAwake = false;
  particles.looping = false;
  particles.duration = 0.5f;
  particles.startColor = color;
  particles.startSpeed = {speed * 0.4f, speed};
  particles.startSize = {size * 0.5f, size};
  particles.startLifetime = {0.3f, 0.9f};
  particles.gravityModifier = gravity;
  // Simulated in world space, so particles already thrown out stay at the point of impact even if
  // the projectile they hang from moves on.
  particles.simulationSpace = platform::ParticleSimulationSpace::World;
  particles.shape = {.type = platform::ParticleShapeType::Sphere, .radius = 0.08f, .angle = 60};
  // Nothing is emitted over time: the whole count leaves in a single burst at time zero, and the
  // particle limit equals that count, so the burst fits exactly.
  particles.emission.rateOverTime = 0;
  particles.emission.bursts = {{0, count}};
  particles.SetMaxParticles(count);
  effect.SetActive(false);
  return particles;
}

// Creates a view that starts disabled, so building a projectile does not by itself change what the
// screen shows. The caller still has to give it a target and a place.
platform::VirtualCamera& View(platform::World& world, Transform& parent, const char* name, int priority, float fov) {
  GameObject& lens = world.CreateGameObject(name, &parent);
  auto& view = lens.AddComponent<platform::VirtualCamera>();
  view.priority = priority;
  view.fieldOfView = fov;
  view.SetEnabled(false);
  return view;
}

// The clips one projectile needs; all of them stay empty when the world has no clip library.
struct ProjectileSounds {
  platform::AudioClipPtr inAir;
  platform::AudioClipPtr hit;
  platform::AudioClipPtr sloMo;
};

ProjectileSounds SoundsFor(platform::World& world, DaderedOdidaWeaponType type) {
  // The library is optional: a world without one still gets complete projectiles, only without
  // clips.
  const platform::AudioClipLibrary* clips = world.TryGet<platform::AudioClipLibrary>();
  if (!clips) return {};
  const std::string_view flight = type == DaderedOdidaWeaponType::Bow     ? SoundNames::kArrowWhistle
                                  : type == DaderedOdidaWeaponType::Spear ? SoundNames::kSpearThrow
                                                                          : SoundNames::kAxeThrow;
  // Only the flight sound depends on the weapon type; the other two are the same for bow, spear
  // and axe.
  return {clips->Find(flight), clips->Find(SoundNames::kMiss), clips->Find(SoundNames::kSloMoWhoosh)};
}

// Kind must suit weapon.info.weaponType: the class decides the behaviour, while length, mesh,
// trigger and sounds follow the type in the data. ProjectileTemplate keeps the two in step.
template <typename Kind>
GameObject& BuildProjectile(platform::World& world, Transform& parent, const ClashWeapon& weapon,
                            platform::LayerMask hittable) {
  const ClashWeaponLook& look = weapon.look;
  const DaderedOdidaWeaponType type = weapon.info.weaponType;
  // The measure that the trigger height, ray, trail and slow-motion view below are derived from:
  // 0.8 for an arrow, 1.7 for a spear and 0.55 for an axe, times the look's size.
  const float length = (type == DaderedOdidaWeaponType::Bow     ? kArrowLength
                        : type == DaderedOdidaWeaponType::Spear ? kSpearLength
                                                                : kAxeHandle) *
                       look.size;
  GameObject& root = world.CreateGameObject(Named("Projectile", weapon.info), &parent);
  root.SetLayer(kProjectileLayer);
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.SetMass(kProjectileMass);
  // Kinematic, and with the trigger disabled below, a fresh projectile neither falls nor touches
  // anything until those settings change.
  body.SetIsKinematic(true);
  body.SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
  auto& trigger = root.AddComponent<platform::CapsuleCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetDirection(2);
  trigger.SetRadius(kTriggerRadius * look.size);
  // The capsule lies along Z, the flight axis, centred on the root. An arrow of size 1 gets 0.72,
  // ending 0.04 short of either end of its shaft; an axe keeps its full length.
  trigger.SetHeight(type == DaderedOdidaWeaponType::Axe ? length : length * 0.9f);
  trigger.SetEnabled(false);

  Kind& projectile = root.AddComponent<Kind>();
  projectile.m_rigidbody = body;
  projectile.m_collider = trigger;
  projectile.hittableLayer = hittable;

  // The visible parts hang from an object of their own, so the mesh can be turned without swinging
  // the ray, trail and views, which hang from the root.
  GameObject& mesh = world.CreateGameObject("Mesh", &root.transform());
  if (type == DaderedOdidaWeaponType::Bow) ArrowShape(world, mesh.transform(), look, length);
  if (type == DaderedOdidaWeaponType::Spear) SpearShape(world, mesh.transform(), look, length);
  if (type == DaderedOdidaWeaponType::Axe) {
    GameObject& centred = world.CreateGameObject("Centred", &mesh.transform());
    // AxeShape puts the origin at the grip. Moving the axe down by 0.35 of its length makes the
    // handle run from -0.6 to 0.4 and brings the head to 0.33, so the mesh turns about a point
    // between grip and head and not about the hand.
    centred.transform().SetLocalPosition({0, -length * 0.35f, 0});
    AxeShape(world, centred.transform(), look, length);
    projectile.arrowRotationValue = 900;
  }
  projectile.projectileMesh = mesh;

  GameObject& tip = world.CreateGameObject("Tip", &root.transform());
  // The ray starts behind the nose, so a surface the nose has already entered still lies ahead of
  // it. The range makes up for that: for an arrow it runs from -0.24 over 1.54 to 1.3, which is
  // the nose at 0.4 plus kTipRayReach.
  tip.transform().SetLocalPosition({0, 0, -length * 0.3f});
  projectile.raycastOrigin = tip;
  projectile.range = length * 0.8f + kTipRayReach;

  GameObject& trail = world.CreateGameObject("Trail", &root.transform());
  // Near the tail, so the ribbon streams out behind the projectile; it fades to nothing in the
  // look's own trail colour.
  trail.transform().SetLocalPosition({0, 0, -length * 0.45f});
  auto& ribbon = trail.AddComponent<platform::TrailRenderer>();
  ribbon.time = kTrailSeconds;
  ribbon.startWidth = kTrailWidth * look.size;
  ribbon.startColor = look.trail.WithAlpha(0.75f);
  ribbon.endColor = look.trail.WithAlpha(0);
  ribbon.minVertexDistance = 0.05f;
  trail.SetActive(false);
  projectile.arrowTrail = trail;

  for (int i = 0; i < 2; ++i) {
    platform::VirtualCamera& follow = View(world, root.transform(), i == 0 ? "FollowCamOpponent" : "FollowCamPlayer",
                                           kFollowPriority, kFollowFieldOfView);
    // The player's shots are seen over the right shoulder of the flight, the opponent's over the left.
    follow.followOffset = i == 0 ? Vec3(-kFollowOffset.x, kFollowOffset.y, kFollowOffset.z) : kFollowOffset;
    follow.SetFollow(&root.transform());
    follow.SetLookAt(&root.transform());
    // The order is part of the contract with the projectile: index 0 is the opponent's view, index
    // 1 the player's.
    projectile.arrowCams[static_cast<std::size_t>(i)] = follow;
  }
  platform::VirtualCamera& sloMo = View(world, root.transform(), "SloMoCam", kSloMoPriority, kSloMoFieldOfView);
  // As a child of the root, this view turns with the flight, unlike the follow views with their
  // world-space offset. For an arrow of size 1 it sits at (0.16, 0.6, -1.52), for an axe at (0.11,
  // 0.41, -1.05).
  sloMo.transform().SetLocalPosition(kSloMoRest * length);
  GameObject& sloMoAim = world.CreateGameObject("SloMoAim", &root.transform());
  sloMoAim.transform().SetLocalPosition({0, 0, kSloMoLookAhead * length});
  sloMo.SetLookAt(&sloMoAim.transform());
  projectile.sloMoCam = sloMo;

  // Sand is slower, larger and lighter, so it hangs as dust; the body hit has smaller, faster
  // drops that gravity pulls down more than twice as hard.
  projectile.hitParticlesOnHitGround = Burst(world, root.transform(), "SandHit", pal::kSandDust, 2.6f, 0.16f, 0.6f, 28);
  projectile.hitParticlesOnHitBodyPart = Burst(world, root.transform(), "BodyHit", pal::kBlood, 3.2f, 0.07f, 1.4f, 36);

  const ProjectileSounds sounds = SoundsFor(world, type);
  auto& audio = root.AddComponent<platform::AudioSource>();
  // One source serves all three clips, so it must not start by itself.
  audio.SetPlayOnAwake(false);
  projectile.audioSource = audio;
  projectile.inAirSfx = sounds.inAir;
  projectile.hitArrow = sounds.hit;
  projectile.sloMoSfx = sounds.sloMo;
  return root;
}

GameObject& BuildBow(platform::World& world, Transform& holder, const ClashWeapon& weapon) {
  const ClashWeaponLook& look = weapon.look;
  GameObject& root = world.CreateGameObject(Named("Bow", weapon.info), &holder);
  ArcheryBow& bow = root.AddComponent<ArcheryBow>();
  // At size 1 the tips stand 0.55 above and below the grip and 0.16 behind it.
  const float half = kBowSpan * 0.5f * look.size;
  const float sweep = kBowSweep * look.size;
  auto wood = Paint(look.body, "BowLimb");
  auto trim = Paint(look.accent, "BowTrim");
  Shape(world, root.transform(), "Grip", PrimitiveType::Cylinder, {{0, 0, 0}, {0.05f, 0.09f, 0.05f}}, trim);
  // Each limb is two straight rods meeting at a bend, which gives the curve: at size 1 the upper
  // bend is at (0, 0.3025, -0.056) and the tip at (0, 0.55, -0.16). The inner rod starts inside
  // the grip, so no gap shows.
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 bend{0, side * half * 0.55f, -sweep * 0.35f};
    const Vec3 tip{0, side * half, -sweep};
    Rod(world, root.transform(), "Limb", PrimitiveType::Capsule, {0, side * 0.07f, 0}, bend, 0.045f, wood);
    Rod(world, root.transform(), "Limb", PrimitiveType::Capsule, bend, tip, 0.035f, wood);
    Vec3 nock = tip;
    if (look.shape == WeaponShape::Recurve) {
      // The tips curl forward, towards the target.
      nock = tip + Vec3(0, -side * kRecurveDrop, kRecurveReach) * look.size;
      Rod(world, root.transform(), "Curl", PrimitiveType::Capsule, tip, nock, 0.03f, wood);
    }
    // The knob closes whatever end the limb has: the tip itself, or the end of the curl on a
    // recurve bow, at (0, 0.5, -0.06) for size 1.
    Shape(world, root.transform(), "Nock", PrimitiveType::Sphere, {nock, Vec3(0.045f)}, trim);
  }
  // The string joins the limb tips and not the curls' ends, so it stays a straight line for both
  // cuts.
  Rod(world, root.transform(), "String", PrimitiveType::Cylinder, {0, half, -sweep}, {0, -half, -sweep}, 0.008f,
      Paint(pal::kString, "BowString"));
  GameObject& arrow = world.CreateGameObject("DummyArrow", &root.transform());
  // The same shape and length as the flying arrow, so nothing seems to change when the shot
  // replaces it. It starts hidden, and the bow component holds the reference to show it by.
  ArrowShape(world, arrow.transform(), look, kArrowLength * look.size);
  arrow.SetActive(false);
  bow.dummyArrow = arrow;
  bow.weaponType = DaderedOdidaWeaponType::Bow;
  return root;
}

GameObject& BuildSpear(platform::World& world, Transform& holder, const ClashWeapon& weapon) {
  GameObject& root = world.CreateGameObject(Named("Spear", weapon.info), &holder);
  root.AddComponent<ArcherySpear>().weaponType = DaderedOdidaWeaponType::Spear;
  GameObject& shape = world.CreateGameObject("Shape", &root.transform());
  // The component's root stays at the hand and only the shape moves: at size 1 it shifts forward
  // by 0.255, leaving the butt 0.595 behind the grip.
  shape.transform().SetLocalPosition({0, 0, kSpearLength * weapon.look.size * 0.15f});  // gripped behind the middle
  SpearShape(world, shape.transform(), weapon.look, kSpearLength * weapon.look.size);
  return root;
}

GameObject& BuildAxe(platform::World& world, Transform& holder, const ClashWeapon& weapon) {
  GameObject& root = world.CreateGameObject(Named("Axe", weapon.info), &holder);
  root.AddComponent<ArcheryAxe>().weaponType = DaderedOdidaWeaponType::Axe;
  // No centring here, unlike the axe in flight: the shape's own origin is already where the hand
  // holds it.
  AxeShape(world, root.transform(), weapon.look, kAxeHandle * weapon.look.size);
  return root;
}

GameObject& BuildWeaponModel(platform::World& world, Transform& holder, const ClashWeapon& weapon) {
  GameObject& model = weapon.info.weaponType == DaderedOdidaWeaponType::Bow     ? BuildBow(world, holder, weapon)
                      : weapon.info.weaponType == DaderedOdidaWeaponType::Spear ? BuildSpear(world, holder, weapon)
                                                                                : BuildAxe(world, holder, weapon);
  // Looked up by the base class, which finds whichever weapon component the builder added. The
  // pointer is used unchecked, so every builder must put one on the object it returns.
  ArcheryWeapon* component = model.GetComponent<ArcheryWeapon>();
  component->projectileAsset = weapon.look.projectileAsset;
  // Ids restart at 0 within each type, so the index identifies a weapon only together with its
  // weaponType.
  component->weaponIndex = weapon.info.itemID;
  return model;
}

// Turns the type known at run time into the projectile class chosen at compile time. The closures
// hold their own copies of the weapon and the mask, so they do not depend on the caller's data.
ClashAssets::Template ProjectileTemplate(const ClashWeapon& weapon, platform::LayerMask hittable) {
  switch (weapon.info.weaponType) {
    case DaderedOdidaWeaponType::Spear:
      return [weapon, hittable](platform::World& world, Transform& parent) -> GameObject& {
        return BuildProjectile<ProjectileSpear>(world, parent, weapon, hittable);
      };
    case DaderedOdidaWeaponType::Axe:
      return [weapon, hittable](platform::World& world, Transform& parent) -> GameObject& {
        return BuildProjectile<ProjectileAxe>(world, parent, weapon, hittable);
      };
    // Both leave the switch and get the arrow template below, so each path returns a usable
    // template.
    case DaderedOdidaWeaponType::Bow:
    case DaderedOdidaWeaponType::None: break;
  }
  return [weapon, hittable](platform::World& world, Transform& parent) -> GameObject& {
    return BuildProjectile<ProjectileArrow>(world, parent, weapon, hittable);
  };
}

}  // namespace

void RegisterWeaponTemplates(platform::World& world, const ClashWeaponData& weapons, platform::LayerMask hittable) {
  ClashAssets& assets = ClashAssets::Of(world);
  for (const ClashWeapon& weapon : weapons.weapons) {
    // The weapon is captured by value because the template may be called long after the loop and
    // the passed data are gone.
    assets.Register(weapon.info.weaponAssetPath, [weapon](platform::World& w, Transform& holder) -> GameObject& {
      return BuildWeaponModel(w, holder, weapon);
    });
    assets.Register(weapon.look.projectileAsset, ProjectileTemplate(weapon, hittable));
  }
}

}  // namespace content::clash
