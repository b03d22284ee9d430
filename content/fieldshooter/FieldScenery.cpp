/*
 * Lays out the outdoor set from constant tables: positions and sizes sit at the top, and the
 * builders walk through them and create primitive shapes. The light goes straight into the world's
 * render settings, while meadow, battlefield and camp each get a root object, so a whole
 * environment can be shown or hidden by its root. Ground level is y = 0 throughout. Only shapes
 * passed through the tagging helper get a tag and a box collider here; the others are given
 * neither.
 */
#include "content/fieldshooter/FieldScenery.h"

#include <array>
#include <string>

#include "content/Palette.h"
#include "content/classic/SceneryKit.h"
#include "fieldshooter/Arrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"

namespace content::field {

using platform::GameObject;
using platform::PrimitiveType;
using platform::Vec3;
namespace pal = palette::field;

namespace {

// The grass is a square centred on z = 20, so it reaches from -70 to 70 in x and from -50 to 90 in
// z.
constexpr float kGroundSize = 140;
constexpr platform::Vec2 kGrassTiling{28, 28};
// Fog thickens evenly between these distances: something 100 away is half hidden, (100 - 40) / 120
// = 0.5.
constexpr float kFogStart = 40;
constexpr float kFogEnd = 160;
constexpr Vec3 kSunDirection{-0.35f, -0.8f, 0.55f};
constexpr float kSunIntensity = 1.15f;

// Hills are spheres sunk below the ground so that only a cap shows. With centre -3 and height 9
// the cap rises to -3 + 4.5 = 1.5. The flag only selects the paler or nearer colour.
struct Hill {
  Vec3 at;
  Vec3 size;
  bool far;
};
constexpr std::array kHills{
    Hill{{-40, -6, 70}, {60, 22, 30}, true}, Hill{{20, -7, 80}, {70, 24, 30}, true},
    Hill{{60, -6, 50}, {50, 20, 40}, true},  Hill{{-70, -6, 30}, {50, 20, 50}, true},
    Hill{{-22, -3, 48}, {30, 9, 14}, false}, Hill{{18, -3, 52}, {34, 10, 14}, false},
    Hill{{42, -3, 28}, {20, 8, 26}, false},  Hill{{-42, -3, 22}, {20, 8, 26}, false},
};
constexpr std::array kTrees{Vec3{-14, 0, 30}, Vec3{-18, 0, 22}, Vec3{13, 0, 34},  Vec3{17, 0, 24},
                            Vec3{-9, 0, 40},  Vec3{7, 0, 42},   Vec3{-24, 0, 12}, Vec3{22, 0, 10},
                            Vec3{-12, 0, 6},  Vec3{12, 0, 5},   Vec3{-3, 0, 45},  Vec3{27, 0, 38}};

// Cover: hay bales, crate stacks and low stone walls in front of the patrols, and a fence by the
// player.
struct Cover {
  // The shape decides how size.y is read. A box takes its full height, so a 0.8 crate stands at y
  // 0.4; a cylinder takes half, so a bale of 0.55 stands at y 0.55 and is 1.1 tall. Get this wrong
  // and the prop floats or sinks.
  PrimitiveType type;
  Vec3 at;
  Vec3 size;
  float yaw;
  int material;  // 0 hay, 1 crate, 2 stone, 3 fence
};
constexpr std::array kCover{
    Cover{PrimitiveType::Cylinder, {-6.2f, 0.55f, 15.8f}, {1.1f, 0.55f, 1.1f}, 0, 0},
    Cover{PrimitiveType::Cylinder, {-4.6f, 0.55f, 16.1f}, {1.1f, 0.55f, 1.1f}, 0, 0},
    Cover{PrimitiveType::Box, {0.4f, 0.35f, 23}, {4.5f, 0.7f, 0.6f}, 0, 2},
    Cover{PrimitiveType::Box, {4.6f, 0.4f, 15}, {0.8f, 0.8f, 0.8f}, 12, 1},
    Cover{PrimitiveType::Box, {6.1f, 0.4f, 15.2f}, {0.8f, 0.8f, 0.8f}, -8, 1},
    Cover{PrimitiveType::Box, {5.3f, 1.1f, 15.1f}, {0.6f, 0.6f, 0.6f}, 30, 1},
    Cover{PrimitiveType::Box, {-1, 0.4f, 30}, {5, 0.8f, 0.6f}, 0, 2},
    Cover{PrimitiveType::Cylinder, {-9.5f, 0.55f, 21}, {1.1f, 0.55f, 1.1f}, 0, 0},
    Cover{PrimitiveType::Box, {9.5f, 0.4f, 22}, {0.8f, 0.8f, 0.8f}, 20, 1},
};
// Nine posts 1.6 apart, centred on x = 0, run from -6.4 to 6.4.
constexpr float kFenceZ = 4.5f;
constexpr int kFencePosts = 9;
constexpr float kFenceSpacing = 1.6f;

struct Tent {
  Vec3 at;
  float yaw;
};
constexpr std::array kTents{Tent{{-6, 0, 18}, 20}, Tent{{1, 0, 24}, 0}, Tent{{7, 0, 17}, -25}};
constexpr std::array kBannerPoles{Vec3{-3, 0, 14}, Vec3{3.5f, 0, 13}, Vec3{-9, 0, 25}, Vec3{10, 0, 25}};
constexpr Vec3 kFire{0, 0, 15};

// Every tagged shape gets a box collider, even a cylinder or a cone. The same object comes back,
// so the call can wrap the one that creates the shape.
GameObject& Tagged(GameObject& object, const char* tag) {
  object.SetTag(tag);
  object.AddComponent<platform::BoxCollider>();
  return object;
}

void Tree(platform::World& world, platform::Transform& parent, const Vec3& at, int index) {
  // The index varies the trees without randomness: scale steps through 0.85, 0.95, 1.05 and 1.15,
  // and the leaves alternate between two colours. The layout is thus the same on each run.
  const float scale = 0.85f + 0.1f * static_cast<float>(index % 4);
  // Half the trunk's length is also its centre height, both scaled alike, so the foot stays on the
  // ground at any scale. The crowns get no collider here.
  Tagged(Shape(world, parent, "TreeTrunk", PrimitiveType::Cylinder,
               {at + Vec3(0, 1.4f * scale, 0), Vec3(0.4f, 1.4f, 0.4f) * scale}, Paint(pal::kTrunk, "Trunk")),
         Arrow::kPropTag);
  const auto leaves = Paint(index % 2 ? pal::kLeaves : pal::kLeavesLight, "Leaves");
  Shape(world, parent, "TreeCrown", PrimitiveType::Sphere, {at + Vec3(0, 3.6f * scale, 0), Vec3(3, 2.6f, 3) * scale},
        leaves);
  Shape(world, parent, "TreeCrown", PrimitiveType::Sphere,
        {at + Vec3(0.6f, 4.6f * scale, 0.3f), Vec3(2, 1.8f, 2) * scale}, leaves);
}

}  // namespace

void BuildMeadowLight(platform::World& world) {
  auto& settings = world.Get<platform::RenderSettings>();
  settings.skyTop = pal::kSkyTop;
  settings.skyHorizon = pal::kSkyHorizon;
  settings.skyBottom = pal::kSkyBottom;
  settings.ambientLight = pal::kAmbient;
  settings.fog = true;
  settings.fogMode = platform::FogMode::Linear;
  settings.fogColor = pal::kFog;
  settings.fogStartDistance = kFogStart;
  settings.fogEndDistance = kFogEnd;
  GameObject& sun = world.CreateGameObject("Sun");
  // The vector is the way the light travels, downwards and towards +Z, and is normalized because
  // it is not of unit length.
  sun.transform().SetRotation(platform::math::LookRotation(glm::normalize(kSunDirection)));
  auto& light = sun.AddComponent<platform::Light>();
  light.color = pal::kSun;
  light.intensity = kSunIntensity;
  light.castShadows = true;
}

GameObject& BuildMeadow(platform::World& world, bool withPath) {
  GameObject& root = world.CreateGameObject("Meadow");
  platform::Transform& parent = root.transform();
  // A slab one unit thick centred at -0.5 puts its top exactly at y = 0, the level the props stand
  // on.
  GameObject& grass =
      Ground(Shape(world, parent, "Grass", PrimitiveType::Box, {{0, -0.5f, 20}, {kGroundSize, 1, kGroundSize}},
                   Textured(pal::kGrass, Surface::Grass, kGrassTiling, "Grass")));
  Tagged(grass, Arrow::kGroundTag);
  if (withPath) {
    // The path lies from y 0 to 0.01, a hair above the grass, so the two surfaces do not flicker
    // through each other.
    Ground(Shape(world, parent, "Path", PrimitiveType::Box, {{0, 0.005f, 12}, {2.2f, 0.01f, 26}},
                 Textured(pal::kPath, Surface::Sand, {2, 12}, "Path")));
  }
  for (const Hill& hill : kHills) {
    Shape(world, parent, "Hill", PrimitiveType::Sphere, {hill.at, hill.size},
          Paint(hill.far ? pal::kHillFar : pal::kHill, "Hill"));
  }
  for (std::size_t i = 0; i < kTrees.size(); ++i) Tree(world, parent, kTrees[i], static_cast<int>(i));
  return root;
}

GameObject& BuildBattlefield(platform::World& world) {
  GameObject& root = world.CreateGameObject("Battlefield");
  platform::Transform& parent = root.transform();
  // The order here must match the numbers in Cover::material, which index this array unchecked.
  // The fence below uses entry 3 directly.
  const std::array materials{Textured(pal::kHay, Surface::Grass, {2, 1}, "Hay"),
                             Textured(pal::kCrate, Surface::Planks, {1, 1}, "Crate"), Paint(pal::kStone, "Stone"),
                             Textured(pal::kFence, Surface::Wood, {1, 1}, "Fence")};
  for (const Cover& cover : kCover) {
    GameObject& prop = Shape(world, parent, "Cover", cover.type, {cover.at, cover.size, {0, cover.yaw, 0}},
                             materials[static_cast<std::size_t>(cover.material)]);
    Tagged(prop, Arrow::kPropTag);
  }
  for (int i = 0; i < kFencePosts; ++i) {
    const float x = (static_cast<float>(i) - (kFencePosts - 1) / 2.0f) * kFenceSpacing;
    // Only the middle post, i = 4 at x = 0, is dropped; its neighbours at -1.6 and 1.6 pass the
    // test and frame the gap.
    if (std::abs(x) < 1.5f) continue;  // the gap the path runs through
    Tagged(Shape(world, parent, "FencePost", PrimitiveType::Box, {{x, 0.5f, kFenceZ}, {0.14f, 1, 0.14f}}, materials[3]),
           Arrow::kPropTag);
  }
  for (float side : {-1.0f, 1.0f}) {
    // The integer division gives 9 / 2 = 4 posts on each side, which relies on an odd count. For
    // the right side the middle is 1.5 + 2.4 + 0.4 = 4.3 and the length 4.8 + 0.4 = 5.2, so the
    // rail covers x 1.7 to 6.9 and leaves the path open.
    const float middle = side * (1.5f + (kFencePosts / 2 - 1) * kFenceSpacing / 2 + 0.4f);
    const float length = (kFencePosts / 2 - 1) * kFenceSpacing + 0.4f;
    for (float height : {0.45f, 0.85f}) {
      Tagged(Shape(world, parent, "FenceRail", PrimitiveType::Box, {{middle, height, kFenceZ}, {length, 0.1f, 0.06f}},
                   materials[3]),
             Arrow::kPropTag);
    }
  }
  return root;
}

GameObject& BuildVictoryCamp(platform::World& world) {
  GameObject& root = world.CreateGameObject("VictoryCamp");
  platform::Transform& parent = root.transform();
  const auto cloth = Textured(pal::kTentCloth, Surface::Cloth, {2, 2}, "TentCloth");
  const auto stripe = Paint(pal::kTentStripe, "TentStripe");
  for (const Tent& tent : kTents) {
    Tagged(Shape(world, parent, "Tent", PrimitiveType::Cone,
                 {tent.at + Vec3(0, 1.3f, 0), {3, 2.6f, 3}, {0, tent.yaw, 0}}, cloth),
           Arrow::kPropTag);
    Shape(world, parent, "TentBand", PrimitiveType::Cylinder, {tent.at + Vec3(0, 0.35f, 0), {2.7f, 0.08f, 2.7f}},
          stripe);
  }
  const auto pole = Paint(pal::kFence, "Pole");
  for (std::size_t i = 0; i < kBannerPoles.size(); ++i) {
    const Vec3 at = kBannerPoles[i];
    // The pole is 4 tall, and the one-unit banner is centred 0.55 to the side so that it starts at
    // the pole instead of straddling it.
    Shape(world, parent, "BannerPole", PrimitiveType::Cylinder, {at + Vec3(0, 2, 0), {0.12f, 2, 0.12f}}, pole);
    Shape(world, parent, "Banner", PrimitiveType::Box, {at + Vec3(0.55f, 3.4f, 0), {1, 0.8f, 0.04f}},
          Paint(i % 2 ? pal::kBannerAlt : pal::kBanner, "Banner"));
  }
  const auto wood = Paint(pal::kTrunk, "Log");
  // Each log lies flat through the centre of the fire, so three of them at 60 degree steps make a
  // six-pointed star.
  for (float yaw : {0.0f, 60.0f, 120.0f}) {
    Shape(world, parent, "FireLog", PrimitiveType::Cylinder,
          {kFire + Vec3(0, 0.15f, 0), {0.18f, 0.6f, 0.18f}, {90, yaw, 0}}, wood);
  }
  Shape(world, parent, "Flames", PrimitiveType::Cone, {kFire + Vec3(0, 0.6f, 0), {0.7f, 0.6f, 0.7f}},
        Glow(pal::kEmber, pal::kEmber, "Flames"));
  auto& glow = world.CreateGameObject("FireGlow", &parent).AddComponent<platform::Light>();
  // This is a world position; it agrees with the local ones above because the camp's root stays at
  // the origin.
  glow.transform().SetPosition(kFire + Vec3(0, 1, 0));
  glow.type = platform::LightType::Point;
  glow.color = pal::kEmber;
  glow.intensity = 2;
  glow.range = 8;
  // Hiding the root takes the fire's light with it, so the camp does not light the battlefield
  // beforehand.
  root.SetActive(false);
  return root;
}

}  // namespace content::field
