#include "content/classic/Environments.h"

#include <iterator>
#include <string>

#include "classic/EnvironmentSound.h"
#include "content/Palette.h"
#include "content/classic/Levels.h"
#include "content/classic/SceneryKit.h"
#include "core/EnvironmentHandler.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"

namespace content {

namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Vec3;

struct Sky {
  Color top;
  Color horizon;
  Color bottom;
  Color ambient;
  Color fog;
};

// The scene's root with its start-up object, lights, sky, ambience and sky catcher; returns the
// root for the scenery.
platform::GameObject& BuildCommon(platform::World& world, platform::Scene& scene, const Sky& sky, const Color& sun,
                                  const Vec3& sunEuler) {
  platform::GameObject& root = world.CreateGameObject(scene.name());
  platform::GameObject& levelParent = world.CreateGameObject("LevelParent", &root.transform());
  root.AddComponent<EnvironmentHandler>().levelParentParentObj = levelParent;

  if (auto* settings = world.TryGet<platform::RenderSettings>()) {
    settings->skyTop = sky.top;
    settings->skyHorizon = sky.horizon;
    settings->skyBottom = sky.bottom;
    settings->ambientLight = sky.ambient;
    settings->fog = true;
    settings->fogColor = sky.fog;
    settings->fogStartDistance = 30;
    settings->fogEndDistance = 160;
  }
  platform::GameObject& sunObject = world.CreateGameObject("Sun", &root.transform());
  sunObject.transform().SetLocalEulerAngles(sunEuler);
  auto& light = sunObject.AddComponent<platform::Light>();
  light.color = sun;
  light.intensity = 1.1f;
  light.castShadows = true;

  platform::GameObject& ambience = world.CreateGameObject("EnvironmentSound", &root.transform());
  auto& source = ambience.AddComponent<platform::AudioSource>();
  source.SetLoop(true);
  source.SetVolume(0.4f);
  if (auto* clips = world.TryGet<platform::AudioClipLibrary>()) source.SetClip(clips->Find("GameAmbience"));
  ambience.AddComponent<EnvironmentSound>()._audioSource = source;

  // Six thin walls close the space around the shooter: no shot ends on nothing.
  platform::GameObject& catcher = world.CreateGameObject("SkyCatcher", &root.transform());
  catcher.transform().SetLocalPosition(kShootingPosition);
  const float h = kSkyCatcherHalfSize;
  const float side = 2 * h + 1;
  InvisibleCatcher(world, catcher.transform(), "Up", {0, h, 0}, {side, 0.5f, side});
  InvisibleCatcher(world, catcher.transform(), "Down", {0, -h, 0}, {side, 0.5f, side});
  InvisibleCatcher(world, catcher.transform(), "Far", {0, 0, h}, {side, side, 0.5f});
  InvisibleCatcher(world, catcher.transform(), "Near", {0, 0, -h}, {side, side, 0.5f});
  InvisibleCatcher(world, catcher.transform(), "Left", {-h, 0, 0}, {0.5f, side, side});
  InvisibleCatcher(world, catcher.transform(), "Right", {h, 0, 0}, {0.5f, side, side});
  return root;
}

void Cactus(platform::World& world, platform::Transform& parent, const Vec3& at, float height) {
  const auto green = Paint(palette::desert::kCactus);
  Catcher(world, parent, "Cactus", PrimitiveType::Capsule,
          {.position = at + Vec3(0, height * 0.5f, 0), .scale = {0.45f, height * 0.5f, 0.45f}}, green);
  Catcher(
      world, parent, "CactusArm", PrimitiveType::Capsule,
      {.position = at + Vec3(0.35f, height * 0.55f, 0), .scale = {0.25f, height * 0.18f, 0.25f}, .euler = {0, 0, -50}},
      green);
  Catcher(
      world, parent, "CactusArm", PrimitiveType::Capsule,
      {.position = at + Vec3(-0.3f, height * 0.7f, 0), .scale = {0.22f, height * 0.14f, 0.22f}, .euler = {0, 0, 45}},
      green);
}

void Fence(platform::World& world, platform::Transform& parent, float z, float from, float to) {
  const auto wood = Paint(palette::desert::kFence);
  for (float x = from; x <= to; x += 2.0f) {
    Catcher(world, parent, "FencePost", PrimitiveType::Box, {.position = {x, 0.6f, z}, .scale = {0.15f, 1.2f, 0.15f}},
            wood);
  }
  for (float y : {0.45f, 0.95f}) {
    Catcher(world, parent, "FenceRail", PrimitiveType::Box,
            {.position = {(from + to) * 0.5f, y, z}, .scale = {to - from, 0.1f, 0.06f}}, wood);
  }
}

}  // namespace

void BuildClassicModeDesert(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::desert::kSkyTop,
                                            .horizon = palette::desert::kSkyHorizon,
                                            .bottom = palette::desert::kSkyBottom,
                                            .ambient = palette::desert::kAmbient,
                                            .fog = palette::desert::kFog},
                                           palette::desert::kSun, {40, -30, 0});
  platform::Transform& at = root.transform();
  const auto sand = Paint(palette::desert::kSand);
  const auto darkSand = Paint(palette::desert::kDarkSand);
  const auto rock = Paint(palette::desert::kRock);
  Catcher(world, at, "Sand", PrimitiveType::Box, {.position = {0, -0.5f, 10}, .scale = {80, 1, 80}}, sand);
  // Drifts of darker sand break up the flat ground; each lies a little above the last.
  const Vec3 drifts[] = {{-6, 0, 8}, {5, 0, 13}, {-2, 0, 19}, {9, 0, 4}, {-11, 0, 14}};
  for (int i = 0; i < static_cast<int>(std::size(drifts)); ++i) {
    Shape(world, at, "SandDrift", PrimitiveType::Cylinder,
          {.position = drifts[i] + Vec3(0, 0.004f * static_cast<float>(i + 1), 0),
           .scale = {7, 0.002f, 4},
           .euler = {0, 25.0f * i, 0}},
          darkSand);
  }
  const Vec3 dunes[] = {{-14, 0, 24}, {-4, 0, 26}, {8, 0, 25}, {18, 0, 22}, {-22, 0, 10}, {23, 0, 8}};
  // A sphere collider would take the dune's widest half as its radius and stand as an invisible
  // bubble over the targets in front; a box inside the mound catches shots at it instead.
  const Vec3 duneSize{14, 5, 8};
  for (const Vec3& dune : dunes) {
    Shape(world, at, "Dune", PrimitiveType::Sphere, {.position = dune, .scale = duneSize}, darkSand);
    InvisibleCatcher(world, at, "DuneCore", dune, duneSize * Vec3(0.6f, 0.48f, 0.6f));
  }
  const Vec3 rocks[] = {{-7, 0.4f, 18}, {6.5f, 0.5f, 17}, {-10, 0.6f, 6}, {11, 0.3f, 12}};
  for (const Vec3& stone : rocks) {
    Catcher(world, at, "Rock", PrimitiveType::Sphere,
            {.position = stone, .scale = {1.6f, 1.1f, 1.3f}, .euler = {0, 30, 10}}, rock);
  }
  Cactus(world, at, {-5.5f, 0, 12}, 2.4f);
  Cactus(world, at, {7.5f, 0, 20}, 3.0f);
  Cactus(world, at, {-12, 0, 16}, 2.0f);
  Fence(world, at, 21, -12, 12);
}

void BuildClassicModeInterior(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::interior::kSkyDark,
                                            .horizon = palette::interior::kSkyHorizon,
                                            .bottom = palette::interior::kSkyDark,
                                            .ambient = palette::interior::kAmbient,
                                            .fog = palette::interior::kFog},
                                           palette::interior::kSun, {60, 20, 0});
  platform::Transform& at = root.transform();
  const auto floor = Paint(palette::interior::kFloor);
  const auto wall = Paint(palette::interior::kWall);
  const auto trim = Paint(palette::interior::kTrim);
  Catcher(world, at, "Floor", PrimitiveType::Box, {.position = {0, -0.25f, 10}, .scale = {20, 0.5f, 34}}, floor);
  for (int i = 0; i < 10; ++i) {
    Shape(world, at, "FloorBoardSeam", PrimitiveType::Box,
          {.position = {-9.0f + 2.0f * i, 0.005f, 10}, .scale = {0.04f, 0.01f, 34}}, trim);
  }
  Catcher(world, at, "Ceiling", PrimitiveType::Box, {.position = {0, 8.25f, 10}, .scale = {20, 0.5f, 34}}, wall);
  Catcher(world, at, "WallLeft", PrimitiveType::Box, {.position = {-10.25f, 4, 10}, .scale = {0.5f, 8, 34}}, wall);
  Catcher(world, at, "WallRight", PrimitiveType::Box, {.position = {10.25f, 4, 10}, .scale = {0.5f, 8, 34}}, wall);
  Catcher(world, at, "WallBack", PrimitiveType::Box, {.position = {0, 4, 26.25f}, .scale = {20, 8, 0.5f}}, wall);
  Catcher(world, at, "WallFront", PrimitiveType::Box, {.position = {0, 4, -6.25f}, .scale = {20, 8, 0.5f}}, wall);
  Catcher(world, at, "Wainscot", PrimitiveType::Box, {.position = {0, 0.6f, 25.95f}, .scale = {20, 1.2f, 0.1f}}, trim);
  for (float side : {-1.0f, 1.0f}) {
    for (float z : {4.0f, 12.0f, 20.0f}) {
      for (float y : {1.2f, 2.4f, 3.6f}) {
        Catcher(world, at, "Shelf", PrimitiveType::Box, {.position = {side * 9.6f, y, z}, .scale = {0.8f, 0.08f, 3}},
                trim);
      }
      Catcher(world, at, "Books", PrimitiveType::Box,
              {.position = {side * 9.7f, 1.45f, z}, .scale = {0.5f, 0.4f, 2.4f}},
              Paint(Color::Hex(side < 0 ? palette::interior::kBooksLeftRgb : palette::interior::kBooksRightRgb)));
    }
  }
  for (int i = 0; i < 3; ++i) {
    Catcher(world, at, "Banner", PrimitiveType::Box,
            {.position = {-6.0f + 6.0f * i, 5.2f, 25.9f}, .scale = {2.2f, 3.4f, 0.05f}},
            Paint(Color::Hex(palette::interior::kBannerRgb[i])));
  }
  for (float z : {5.0f, 13.0f, 21.0f}) {
    platform::GameObject& lamp =
        Shape(world, at, "Lamp", PrimitiveType::Sphere, {.position = {0, 6.6f, z}, .scale = {0.5f, 0.5f, 0.5f}},
              Glow(palette::interior::kLampGlass, palette::interior::kLampEmission));
    Shape(world, at, "LampCord", PrimitiveType::Cylinder, {.position = {0, 7.4f, z}, .scale = {0.03f, 0.6f, 0.03f}},
          trim);
    auto& light = lamp.AddComponent<platform::Light>();
    light.type = platform::LightType::Point;
    light.color = palette::interior::kLampLight;
    light.range = 12;
  }
}

void BuildClassicModeDockyard(platform::World& world, platform::Scene& scene) {
  platform::GameObject& root = BuildCommon(world, scene,
                                           {.top = palette::dockyard::kSkyTop,
                                            .horizon = palette::dockyard::kSkyHorizon,
                                            .bottom = palette::dockyard::kSkyBottom,
                                            .ambient = palette::dockyard::kAmbient,
                                            .fog = palette::dockyard::kFog},
                                           palette::dockyard::kSun, {35, 40, 0});
  platform::Transform& at = root.transform();
  const auto water = Paint(palette::dockyard::kWater);
  const auto deck = Paint(palette::dockyard::kDeck);
  const auto pylon = Paint(palette::dockyard::kPylon);
  Catcher(world, at, "Water", PrimitiveType::Box, {.position = {0, -1.5f, 10}, .scale = {80, 1, 80}}, water);
  Catcher(world, at, "Pier", PrimitiveType::Box, {.position = {0, -0.25f, 9}, .scale = {16, 0.5f, 32}}, deck);
  for (float x : {-7.5f, 7.5f}) {
    for (float z = -5; z <= 24; z += 4) {
      Catcher(world, at, "Pylon", PrimitiveType::Cylinder, {.position = {x, -0.9f, z}, .scale = {0.4f, 0.8f, 0.4f}},
              pylon);
    }
  }
  Catcher(world, at, "SidePier", PrimitiveType::Box, {.position = {-16, -0.25f, 18}, .scale = {6, 0.5f, 14}}, deck);
  const Vec3 crates[] = {{-6, 0.6f, 22}, {-6, 1.8f, 22}, {6.2f, 0.6f, 21}, {4.8f, 0.6f, 23}, {-4.5f, 0.6f, 5}};
  for (const Vec3& crate : crates) {
    Catcher(world, at, "Crate", PrimitiveType::Box,
            {.position = crate, .scale = {1.2f, 1.2f, 1.2f}, .euler = {0, 8, 0}}, Paint(palette::dockyard::kCrate));
  }
  const Vec3 barrels[] = {{5.5f, 0.6f, 6}, {6.3f, 0.6f, 6.6f}, {-6.5f, 0.6f, 14}};
  for (const Vec3& barrel : barrels) {
    Catcher(world, at, "Barrel", PrimitiveType::Cylinder, {.position = barrel, .scale = {0.8f, 0.6f, 0.8f}},
            Paint(palette::dockyard::kBarrel));
  }
  const auto craneSteel = Paint(palette::dockyard::kCrane);
  for (float x : {-12.0f, 13.0f}) {
    Catcher(world, at, "CraneTower", PrimitiveType::Box, {.position = {x, 6, 24}, .scale = {1, 12, 1}}, craneSteel);
    Catcher(world, at, "CraneJib", PrimitiveType::Box, {.position = {x * 0.7f, 11.5f, 24}, .scale = {10, 0.6f, 0.6f}},
            craneSteel);
    Shape(world, at, "CraneCable", PrimitiveType::Cylinder,
          {.position = {x * 0.45f, 9, 24}, .scale = {0.04f, 2.5f, 0.04f}}, Paint(palette::dockyard::kCable));
  }
  // A row of shipping containers, some stacked, closes the pier; the sea shows beside and above.
  const auto doorLine = Paint(palette::dockyard::kContainerDoors);
  for (int i = 0; i < static_cast<int>(std::size(palette::dockyard::kContainerRgb)); ++i) {
    const float x = -9.45f + 2.7f * static_cast<float>(i);
    const int height = i % 3 == 1 ? 2 : 1;
    for (int level = 0; level < height; ++level) {
      const Vec3 centre{x, 1.3f + 2.6f * static_cast<float>(level), 27};
      Catcher(world, at, "Container", PrimitiveType::Box, {.position = centre, .scale = {2.5f, 2.6f, 6}},
              Paint(Color::Hex(
                  palette::dockyard::kContainerRgb[(i + level * 3) % std::size(palette::dockyard::kContainerRgb)])));
      Shape(world, at, "ContainerDoors", PrimitiveType::Box,
            {.position = centre + Vec3(0, 0, -3.02f), .scale = {0.05f, 2.4f, 0.02f}}, doorLine);
    }
  }
}

}  // namespace content
