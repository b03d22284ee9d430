// The demo's effects: a line drawing a thrown arc, a fountain of sparks that bursts on a beat,
// and a sphere circling above the ragdoll with a trail behind it.
#include <array>
#include <memory>

#include "content/Palette.h"
#include "content/demo/DemoParts.h"
#include "content/demo/Orbit.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/World.h"

namespace content {

using platform::Color;
using platform::Vec3;
namespace math = platform::math;

namespace {

// Points along the arc, ends included, so the line has 31 segments.
constexpr int kArcPoints = 32;
constexpr float kArcSeconds = 1.4f;  // flight time from launch to landing
constexpr Vec3 kArcStart{-3.3f, 0.3f, 1.5f};
constexpr Vec3 kArcEnd{3.3f, 0.3f, 1.5f};
constexpr float kGravity = 9.81f;

// Builds a new material on each call, so a caller can recolour its own without touching the
// others. Transparency is on because the trail fades to zero alpha.
std::shared_ptr<platform::Material> Glowing(std::string name, Color colour) {
  auto material = std::make_shared<platform::Material>(std::move(name), platform::MaterialShading::Unlit);
  material->SetColor(colour);
  material->SetTransparent(true);
  return material;
}

// Where a body launched at kArcStart to land at kArcEnd after kArcSeconds is at `t` seconds.
Vec3 ArcPoint(float t) {
  // Level speed is distance over time, 6.6 / 1.4 = 4.71 m/s along x. The upward speed g * T / 2 =
  // 6.87 m/s is what gravity cancels at half time, so the body is back at its launch height after
  // 1.4 s. The top, at 0.7 s, is about 2.7 m up. The formula relies on both ends having the same
  // height.
  const Vec3 velocity = (kArcEnd - kArcStart) / kArcSeconds + Vec3(0, kGravity * kArcSeconds / 2, 0);
  return kArcStart + velocity * t - Vec3(0, kGravity * t * t / 2, 0);
}

void Trajectory(platform::World& world) {
  std::array<Vec3, kArcPoints> points;
  // Dividing by kArcPoints - 1 puts the first point at 0 s and the last at exactly 1.4 s, the
  // landing. The product is already a float, so the division keeps its fraction.
  for (int i = 0; i < kArcPoints; ++i) points[i] = ArcPoint(kArcSeconds * i / (kArcPoints - 1));
  auto& line = world.CreateGameObject("Trajectory").AddComponent<platform::LineRenderer>();
  line.SetPositions(points);
  line.startWidth = 0.08f;
  line.endWidth = 0.03f;
  line.startColor = palette::demo::kLineStart;
  line.endColor = palette::demo::kLineEnd;
  line.SetSharedMaterial(Glowing("Trajectory", Color::White()));
}

void Sparks(platform::World& world) {
  platform::GameObject& fountain = world.CreateGameObject("Sparks");
  // Turns the fountain's forward axis straight up. World forward serves as the up hint, because an
  // up hint parallel to the view direction would leave the roll undefined.
  fountain.transform().SetPositionAndRotation({-2.6f, 0.05f, -0.8f}, math::LookRotation(math::Up(), math::Forward()));
  auto& sparks = fountain.AddComponent<platform::ParticleSystem>();
  sparks.SetMaxParticles(200);
  sparks.duration = 1.5f;
  sparks.looping = true;
  // No steady stream: sparks come only from the burst of 40 at the start of each 1.5 s loop. The
  // longest lifetime is 1 s, so one burst is gone before the next and the cap of 200 is not
  // reached.
  sparks.emission.rateOverTime = 0;
  sparks.emission.bursts = {{0, 40}};
  sparks.startLifetime = {0.4f, 1.0f};
  sparks.startSpeed = {2.5f, 5.0f};
  sparks.startSize = {0.04f, 0.1f};
  sparks.startColor = palette::demo::kSparks;
  sparks.gravityModifier = 1;
  sparks.shape = {platform::ParticleShapeType::Cone, 0.1f, 30};
  sparks.simulationSpace = platform::ParticleSimulationSpace::World;
  sparks.material = Glowing("Spark", Color::White());

  auto& glow = world.CreateGameObject("SparkGlow", &fountain.transform()).AddComponent<platform::Light>();
  glow.type = platform::LightType::Point;
  glow.color = palette::demo::kGlow;
  glow.intensity = 1.5f;
  glow.range = 4;
}

void Comet(platform::World& world) {
  platform::GameObject& comet = world.CreateGameObject("Comet");
  comet.transform().SetLocalScale(Vec3(0.3f));
  auto& renderer = comet.AddComponent<platform::MeshRenderer>();
  renderer.SetPrimitive(platform::PrimitiveType::Sphere);
  renderer.SetSharedMaterial(Glowing("Comet", palette::demo::kComet));
  auto& orbit = comet.AddComponent<Orbit>();
  orbit.centre = {0, 2.3f, 0};
  orbit.radius = 1.6f;
  // A full turn takes 3 s, so the 0.8 s trail covers 96 degrees of the circle, about 2.7 m at this
  // radius.
  orbit.degreesPerSecond = 120;
  auto& trail = comet.AddComponent<platform::TrailRenderer>();
  trail.time = 0.8f;
  trail.startWidth = 0.14f;
  // Width and alpha both run down to zero, so the tail tapers away with no visible end.
  trail.endWidth = 0;
  trail.startColor = palette::demo::kComet;
  trail.endColor = palette::demo::kComet.WithAlpha(0);
  trail.minVertexDistance = 0.05f;
  trail.SetSharedMaterial(Glowing("Trail", Color::White()));
}

}  // namespace

void BuildDemoEffects(platform::World& world) {
  Trajectory(world);
  Sparks(world);
  Comet(world);
}

}  // namespace content
