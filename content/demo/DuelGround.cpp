/*
 * Builds the duel's surroundings out of primitive shapes and constant tables. BuildDuelGround sets
 * the sky, fog and sun first, then hangs the floor, the pool and the props under one ground
 * object. The floor, the water and the solid props are given box colliders here, and the water is
 * also tagged with its own hit type. Positions in the tables are shape centres, so a height must
 * allow for half the shape's size.
 */
#include "content/demo/DuelGround.h"

#include <array>

#include "clash/projectiles/EnvObjectHit.h"
#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"

namespace content {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace pal = palette::fight;

namespace {

constexpr float kFloorScale = 10;  // the plane mesh is 10 m square
constexpr Vec3 kPoolCentre{0.6f, 0, 0.4f};
constexpr Vec3 kPoolSize{5.5f, 0.1f, 4.2f};
constexpr int kRimStones = 18;

struct Prop {
  PrimitiveType type;
  Vec3 position;
  Vec3 scale;
  Vec3 euler;
  bool solid;  // projectiles land on it
};

// Rocks, crates and barrels beside and behind the two archers (who stand at z = -7 and z = 7).
constexpr std::array kRocks{
    Prop{PrimitiveType::Sphere, {-4.5f, 0.2f, -9}, {1.6f, 0.9f, 1.3f}, {0, 20, 0}, true},
    Prop{PrimitiveType::Sphere, {4.8f, 0.3f, 9.5f}, {2.2f, 1.2f, 1.8f}, {0, 50, 0}, true},
    Prop{PrimitiveType::Sphere, {-6, 0.2f, 4}, {1.2f, 0.7f, 1.1f}, {0, 0, 0}, true},
    Prop{PrimitiveType::Sphere, {6.5f, 0.15f, -3}, {1.0f, 0.6f, 0.9f}, {0, 0, 0}, true},
};
// The first crate is 0.9 high and centred at 0.45, so it rests on the sand. The second is 0.6 high
// and stands on top of it: 0.9 + 0.3 = 1.2.
constexpr std::array kCrates{
    Prop{PrimitiveType::Box, {-2.6f, 0.45f, -9.5f}, {0.9f, 0.9f, 0.9f}, {0, 15, 0}, true},
    Prop{PrimitiveType::Box, {-2.4f, 1.2f, -9.6f}, {0.6f, 0.6f, 0.6f}, {0, 40, 0}, true},
    Prop{PrimitiveType::Box, {2.8f, 0.45f, 9.8f}, {0.9f, 0.9f, 0.9f}, {0, -25, 0}, true},
};
// Centres lie 2.5 to 3 below the sand and the spheres are scaled 7 high, so only their tops show
// as low hills.
constexpr std::array kDunes{
    Vec3{-22, -2.5f, 30}, Vec3{6, -3, 38},    Vec3{28, -2.5f, 24}, Vec3{-30, -3, -10},
    Vec3{32, -3, -6},     Vec3{-12, -3, -30}, Vec3{18, -3, -34},
};
constexpr std::array kCacti{Vec3{-7.5f, 0, -1.5f}, Vec3{8, 0, 3.5f}, Vec3{-9, 0, 11}};
constexpr std::array kPalms{Vec3{-5.5f, 0, 1.8f}, Vec3{7.2f, 0, -7.5f}};

void Lighting(platform::World& world) {
  auto& settings = world.Get<platform::RenderSettings>();
  settings.skyTop = pal::kSky;
  settings.skyHorizon = pal::kSkyHorizon;
  settings.skyBottom = pal::kSand;
  settings.ambientLight = platform::Color::Hex(0x9a8f86);
  settings.fog = true;
  settings.fogMode = platform::FogMode::Linear;
  settings.fogColor = pal::kFog;
  // Linear fog leaves the archers clear and softens the far dunes: one about 54 m from the arena
  // camera gets (54 - 35) / (120 - 35), roughly 22% fog.
  settings.fogStartDistance = 35;
  settings.fogEndDistance = 120;
  GameObject& sun = world.CreateGameObject("Sun");
  sun.transform().SetRotation(platform::math::LookRotation({0.5f, -1.0f, 0.35f}));
  auto& light = sun.AddComponent<platform::Light>();
  light.color = pal::kSun;
  light.intensity = 1.15f;
  light.castShadows = true;
}

void Floor(platform::World& world, platform::Transform& parent) {
  GameObject& floor = Shape(world, parent, "Sand", PrimitiveType::Plane, {{0, 0, 0}, Vec3(kFloorScale, 1, kFloorScale)},
                            Paint(pal::kSand, "Sand"));
  // A thick slab below the surface, so that nothing tunnels through in one step.
  auto& slab = floor.AddComponent<platform::BoxCollider>();
  // The size is in the floor's local units, which the floor's scale of 10 stretches sideways only.
  // Centred at -0.1 with a height of 0.2, the slab has its top exactly at the surface, y = 0.
  slab.SetSize({10, 0.2f, 10});
  slab.SetCenter({0, -0.1f, 0});
}

void Pool(platform::World& world, platform::Transform& parent) {
  // The box is 0.1 high and centred on y = 0, so the water stands 0.05 above the sand and a
  // falling shot meets it before the floor.
  GameObject& water =
      Shape(world, parent, "Water", PrimitiveType::Box, {kPoolCentre, kPoolSize}, Paint(pal::kWater, "Water"));
  water.AddComponent<platform::BoxCollider>();
  water.AddComponent<EnvObjectHit>().type = ClashObjectType::Water;
  auto stone = Paint(pal::kWaterRim, "RimStone");
  for (int i = 0; i < kRimStones; ++i) {
    // Stones stand 20 degrees apart on an ellipse. The factor 0.55 puts them a little outside the
    // pool's half size: stone 0 lies 4.2 * 0.55 = 2.31 from the centre along z, where the water
    // ends at 2.1. Their widths repeat as 0.45, 0.60 and 0.75.
    const float angle = 360.0f * static_cast<float>(i) / kRimStones;
    const Vec3 around = platform::math::Euler(0, angle, 0) * Vec3(0, 0, 1);
    const Vec3 at = kPoolCentre + Vec3(around.x * kPoolSize.x * 0.55f, 0.05f, around.z * kPoolSize.z * 0.55f);
    const float size = 0.45f + 0.15f * static_cast<float>(i % 3);
    Shape(world, parent, "RimStone", PrimitiveType::Sphere, {at, {size, size * 0.45f, size}, {0, angle, 0}}, stone);
  }
}

void Props(platform::World& world, platform::Transform& parent) {
  auto place = [&](const Prop& prop, const char* name, std::shared_ptr<platform::Material> material) {
    GameObject& object =
        Shape(world, parent, name, prop.type, {prop.position, prop.scale, prop.euler}, std::move(material));
    if (prop.solid) object.AddComponent<platform::BoxCollider>();
  };
  for (const Prop& rock : kRocks) place(rock, "Rock", Paint(pal::kRock, "Rock"));
  for (const Prop& crate : kCrates) place(crate, "Crate", Paint(pal::kCrate, "Crate"));
  auto dune = Paint(pal::kSandDark, "Dune");
  for (const Vec3& at : kDunes) Shape(world, parent, "Dune", PrimitiveType::Sphere, {at, {24, 7, 16}}, dune);
  auto cactus = Paint(pal::kCactus, "Cactus");
  for (const Vec3& at : kCacti) {
    Shape(world, parent, "Cactus", PrimitiveType::Capsule, {at + Vec3(0, 1.1f, 0), {0.45f, 1.1f, 0.45f}}, cactus);
    Shape(world, parent, "CactusArm", PrimitiveType::Capsule,
          {at + Vec3(0.42f, 1.35f, 0), {0.28f, 0.4f, 0.28f}, {0, 0, -35}}, cactus);
    Shape(world, parent, "CactusArm", PrimitiveType::Capsule,
          {at + Vec3(-0.38f, 1.0f, 0), {0.25f, 0.33f, 0.25f}, {0, 0, 40}}, cactus);
  }
  auto trunk = Paint(pal::kPalmTrunk, "PalmTrunk");
  auto leaf = Paint(pal::kPalmLeaf, "PalmLeaf");
  for (const Vec3& at : kPalms) {
    for (int segment = 0; segment < 5; ++segment) {
      // Each segment sits 0.9 higher and 0.12 further along x than the last, thinner and more
      // tilted, which bends the trunk. The fifth, with s = 4, is centred at x 0.48 and y 4.1, just
      // under the crown at 0.6 and 4.6; change these steps and the crown must move too.
      const float s = static_cast<float>(segment);
      Shape(world, parent, "PalmTrunk", PrimitiveType::Cylinder,
            {at + Vec3(0.12f * s, 0.5f + 0.9f * s, 0), {0.34f - 0.03f * s, 0.48f, 0.34f - 0.03f * s}, {0, 0, -4 * s}},
            trunk);
    }
    const Vec3 crown = at + Vec3(0.6f, 4.6f, 0);
    for (int frond = 0; frond < 7; ++frond) {
      const float yaw = 360.0f * static_cast<float>(frond) / 7;
      // A frond is 2.2 long and its centre is pushed out by half of that, so its inner end stays
      // near the crown. The pitch of 20 degrees makes the outer end droop.
      const Vec3 out = platform::math::Euler(0, yaw, 0) * Vec3(0, 0, 1.1f);
      Shape(world, parent, "PalmLeaf", PrimitiveType::Box,
            {crown + out + Vec3(0, -0.25f, 0), {0.5f, 0.06f, 2.2f}, {20, yaw, 0}}, leaf);
    }
  }
}

}  // namespace

void BuildDuelGround(platform::World& world) {
  Lighting(world);
  GameObject& ground = world.CreateGameObject("TestGround");
  Floor(world, ground.transform());
  Pool(world, ground.transform());
  Props(world, ground.transform());
}

}  // namespace content
