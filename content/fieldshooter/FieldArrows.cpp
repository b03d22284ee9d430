/*
 * Produces a pool template that builds a complete arrow each time it is called. One recipe serves
 * both sides: the look sets the speed, and its camera flag also decides the name, fletching
 * colour, hit sound, sound placement and whether a follow camera is added. The parts are hung
 * under an inactive root and handed to the Arrow component through its fields, with trail, bursts
 * and camera all idle until something starts them.
 */
#include "content/fieldshooter/FieldArrows.h"

#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "content/sounds/SoundNames.h"
#include "fieldshooter/Arrow.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/World.h"

namespace content::field {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace pal = palette::field;

namespace {

// The arrow's origin is at its point, with the shaft running back along -Z. A cylinder's Y size is
// half its length, so centre -0.4 and size 0.4 cover -0.8 to 0.
constexpr float kShaftLength = 0.8f;
constexpr float kTipRadius = 0.08f;
constexpr Vec3 kCamRest{0.18f, 0.32f, -1.5f};  // behind, above and beside the shaft
constexpr float kCamPitch = 8;
constexpr float kCamFieldOfView = 55;
constexpr float kTrailSeconds = 0.35f;

std::shared_ptr<platform::Material> Unlit(std::string name, platform::Color colour) {
  auto material = std::make_shared<platform::Material>(std::move(name), platform::MaterialShading::Unlit);
  material->SetColor(colour);
  material->SetTransparent(true);
  return material;
}

// Makes a one-shot puff: the steady rate is zero and the whole count leaves at time 0, once per
// play. The material is white so that startColor alone sets the tint. Simulating in world space
// leaves the particles at the point of impact even if the arrow they hang from moves away.
platform::ParticleSystem& Burst(platform::World& world, platform::Transform& parent, const char* name,
                                platform::Color colour, int count, float gravity) {
  auto& particles = world.CreateGameObject(name, &parent).AddComponent<platform::ParticleSystem>();
  particles.playOnAwake = false;
  particles.looping = false;
  particles.duration = 0.6f;
  particles.emission.rateOverTime = 0;
  particles.emission.bursts = {{0, count}};
  particles.startLifetime = {0.3f, 0.7f};
  particles.startSpeed = {1.0f, 3.0f};
  particles.startSize = {0.05f, 0.14f};
  particles.startColor = colour;
  particles.gravityModifier = gravity;
  particles.shape = {platform::ParticleShapeType::Sphere, 0.1f, 0};
  particles.simulationSpace = platform::ParticleSimulationSpace::World;
  particles.material = Unlit(std::string(name) + "Particle", platform::Color::White());
  return particles;
}

}  // namespace

// The look is captured by value because the template outlives this call and may run many times
// later.
ObjectPooler::Template ArrowTemplate(ArrowLook look) {
  return [look](platform::World& world, platform::Transform& parent) -> GameObject& {
    GameObject& root = world.CreateGameObject(look.followCamera ? "PlayerArrow" : "EnemyArrow", &parent);
    // Switched off before any component is added, so nothing starts on a half-built arrow. It is
    // returned still inactive.
    root.SetActive(false);
    auto& arrow = root.AddComponent<Arrow>();
    arrow.speed = look.speed;

    auto& body = root.AddComponent<platform::Rigidbody>();
    // Kinematic and without gravity, so the physics step does not push the arrow or pull it down.
    // The tip is a trigger, which reports contacts without bouncing off them.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& tip = root.AddComponent<platform::SphereCollider>();
    tip.SetRadius(kTipRadius);
    tip.SetIsTrigger(true);

    // The drawn parts have a transform of their own, so they can be turned or hidden without
    // disturbing the collider, trail or camera on the root.
    GameObject& visual = world.CreateGameObject("Visual", &root.transform());
    arrow.arrowVisual = &visual.transform();
    Shape(world, visual.transform(), "Shaft", PrimitiveType::Cylinder,
          {{0, 0, -kShaftLength / 2}, {0.025f, kShaftLength / 2, 0.025f}, {90, 0, 0}},
          Paint(pal::kArrowShaft, "Shaft"));
    Shape(world, visual.transform(), "Tip", PrimitiveType::Cone, {{0, 0, 0.03f}, {0.05f, 0.09f, 0.05f}, {90, 0, 0}},
          Paint(pal::kArrowTip, "Tip"));
    const auto fletch = Paint(look.followCamera ? pal::kArrowFletch : pal::kArrowFletchEnemy, "Fletch");
    // Each vane is a box centred on the shaft and sticks out on both sides, so three boxes 120
    // degrees apart show six fins.
    for (float roll : {0.0f, 120.0f, 240.0f}) {
      Shape(world, visual.transform(), "Fletch", PrimitiveType::Box,
            {{0, 0, -kShaftLength + 0.08f}, {0.004f, 0.07f, 0.14f}, {0, 0, roll}}, fletch);
    }

    auto& trail = root.AddComponent<platform::TrailRenderer>();
    trail.time = kTrailSeconds;
    trail.startWidth = 0.04f;
    trail.endWidth = 0;
    trail.startColor = pal::kTrail.WithAlpha(0.7f);
    trail.endColor = pal::kTrail.WithAlpha(0);
    // Off at first, so placing an arrow does not draw a streak.
    trail.emitting = false;
    arrow.trailRenderer = trail;

    // The slots have fixed meanings: 0 is the dust for scenery, 1 the burst for a body.
    arrow.hitParticles[0] = Burst(world, root.transform(), "HitDust", pal::kDust, 18, 0.6f);
    arrow.hitParticles[1] = Burst(world, root.transform(), "HitBurst", pal::kBlood, 26, 1);

    auto& source = root.AddComponent<platform::AudioSource>();
    // At 0 the player's hit sounds equally loud at any distance; at 1 an enemy arrow is heard from
    // where it is.
    source.SetSpatialBlend(look.followCamera ? 0 : 1);
    arrow.audioSource = source;
    // The library is optional. In a world without one the arrow is still built, but no hit clip is
    // assigned.
    if (auto* clips = world.TryGet<platform::AudioClipLibrary>()) {
      arrow.hitArrow = clips->Find(std::string(look.followCamera ? SoundNames::kHitWood : SoundNames::kMiss));
    }

    // Enemy arrows skip this block, so their arrowCamPoint and arrowCam are never assigned here.
    if (look.followCamera) {
      GameObject& camPoint = world.CreateGameObject("ArrowCamPoint", &root.transform());
      camPoint.transform().SetLocalPosition(kCamRest);
      camPoint.transform().SetLocalEulerAngles({kCamPitch, 0, 0});
      arrow.arrowCamPoint = &camPoint.transform();
      GameObject& view = world.CreateGameObject("ArrowCam", &camPoint.transform());
      auto& camera = view.AddComponent<platform::Camera>();
      camera.fieldOfView = kCamFieldOfView;
      // The higher depth draws this view over cameras of lower depth. It starts disabled,
      // otherwise each pooled arrow would compete for the screen.
      camera.depth = 1;
      camera.SetEnabled(false);
      arrow.arrowCam = camera;
    }
    return root;
  };
}

}  // namespace content::field
