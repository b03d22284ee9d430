/*
 * Assembles arena pieces from the scenery kit's primitives and keeps no state between calls. An
 * arena calls ArenaRoot first, because the other builders hang their objects under the root it
 * returns. Ground passes from GroundAround through Slab to Land, which puts the struck type on the
 * primitive for projectiles to read. Boulder and GableRoof go straight to Shape and Solid and set
 * no struck type themselves.
 */
#include "content/clash/arenas/ArenaKit.h"

#include <cmath>
#include <string>

#include "clash/match/EnvironmentHandlerRoundMode.h"
#include "clash/projectiles/EnvObjectHit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/World.h"
#include "platform/scene/Scene.h"

namespace content::clash {

using platform::GameObject;
using platform::Vec3;

namespace {

// A rock's collider as a share of its drawn size: the box fits inside the squashed sphere.
constexpr float kBoulderCoreShare = 0.72f;

GameObject& Point(platform::World& world, platform::Transform& parent, const std::string& name, const Vec3& at) {
  GameObject& object = world.CreateGameObject(name, &parent);
  object.transform().SetPosition(at);
  return object;
}

}  // namespace

GameObject& ArenaRoot(platform::World& world, platform::Scene& scene, const Mood& mood, const SkyDressing& sky) {
  GameObject& root = world.CreateGameObject(scene.name());
  ApplyMood(world, root.transform(), mood);
  DressSky(world, root.transform(), sky);
  return root;
}

// The handler's list keeps the order of `pairs`, and the object names carry the same index: entry
// 0 becomes Pair0Player and Pair0Enemy. An empty span still leaves a handler on the root, with no
// spawn points in it.
EnvironmentHandlerRoundMode& AddSpawnPairs(platform::World& world, GameObject& root, SceneNames arena,
                                           std::span<const SpawnPair> pairs) {
  GameObject& parent = world.CreateGameObject("SpawnPoints", &root.transform());
  auto& handler = root.AddComponent<EnvironmentHandlerRoundMode>();
  handler.sceneName = arena;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const std::string pair = "Pair" + std::to_string(i);
    handler.spawnPoints.push_back(
        {.playerSpawnPoint = Point(world, parent.transform(), pair + "Player", pairs[i].player),
         .enemySpawnPoint = Point(world, parent.transform(), pair + "Enemy", pairs[i].opponent)});
  }
  return handler;
}

// Only x and z count; size.y is ignored. A ground strip 140 wide at a tile of 4 repeats 35 times.
// `tile` must not be zero.
std::shared_ptr<platform::Material> TiledOver(const platform::Color& color, Surface surface, const Vec3& size,
                                              float tile, std::string name) {
  return Textured(color, surface, {size.x / tile, size.z / tile}, std::move(name));
}

GameObject& Land(platform::World& world, platform::Transform& parent, std::string name, platform::PrimitiveType type,
                 const Placement& placement, std::shared_ptr<platform::Material> material, ClashObjectType struck) {
  GameObject& object = Solid(world, parent, std::move(name), type, placement, std::move(material));
  object.AddComponent<EnvObjectHit>().type = struck;
  return object;
}

GameObject& Slab(platform::World& world, platform::Transform& parent, std::string name, const Rect& rect, float top,
                 float depth, std::shared_ptr<platform::Material> material, ClashObjectType struck) {
  // A Rect's y is the arena's z. The box is placed by its centre, so it drops by half its depth:
  // top 2 and depth 0.2 put the centre at 1.9.
  const platform::Vec2 centre = (rect.min + rect.max) * 0.5f;
  const platform::Vec2 extent = rect.max - rect.min;
  return Ground(Land(world, parent, std::move(name), platform::PrimitiveType::Box,
                     {.position = {centre.x, top - depth * 0.5f, centre.y}, .scale = {extent.x, depth, extent.y}},
                     std::move(material), struck));
}

void GroundAround(platform::World& world, platform::Transform& parent, const Rect& outer, const Rect& hole, float top,
                  const platform::Color& color, Surface surface, float tile, ClashObjectType struck) {
  constexpr float kDepth = 1;
  const Rect parts[] = {{.min = outer.min, .max = {outer.max.x, hole.min.y}},                  // near side, full width
                        {.min = {outer.min.x, hole.max.y}, .max = outer.max},                  // far side, full width
                        {.min = {outer.min.x, hole.min.y}, .max = {hole.min.x, hole.max.y}},   // left of the hole
                        {.min = {hole.max.x, hole.min.y}, .max = {outer.max.x, hole.max.y}}};  // right of the hole
  for (const Rect& part : parts) {
    const platform::Vec2 extent = part.max - part.min;
    // A hole flush with an outer edge leaves a strip of no width there, which would be an empty
    // box.
    if (extent.x <= 0 || extent.y <= 0) continue;
    // Each strip needs its own material, since the repeat count follows from its own extent.
    Slab(world, parent, "Ground", part, top, kDepth,
         TiledOver(color, surface, {extent.x, kDepth, extent.y}, tile, "Ground"), struck);
  }
}

GameObject& Boulder(platform::World& world, platform::Transform& parent, const Placement& placement,
                    std::shared_ptr<platform::Material> material) {
  GameObject& rock = Shape(world, parent, "Rock", platform::PrimitiveType::Sphere, placement, std::move(material));
  // The size is a share of the rock's scale, so squashed rocks get an equally squashed box.
  rock.AddComponent<platform::BoxCollider>().SetSize(Vec3(kBoulderCoreShare));
  return rock;
}

void GableRoof(platform::World& world, platform::Transform& parent, const Gable& roof,
               const std::shared_ptr<platform::Material>& material) {
  // Each slab reaches from the ridge to the overhang's outer edge. A depth of 4.1, an overhang of
  // 0.6 and a pitch of 38 give a run of 2.65, a slope of about 3.36 and a rise of about 2.07. The
  // pitch must stay below 90, where the cosine reaches zero.
  const float run = roof.depth * 0.5f + roof.overhang;
  const float slope = run / std::cos(glm::radians(roof.pitch));
  const float rise = run * std::tan(glm::radians(roof.pitch));
  for (float side : {-1.0f, 1.0f}) {
    // The centre lies halfway along the run and the rise; `side` mirrors both the offset and the
    // tilt, so the inner ends meet over the middle.
    Solid(world, parent, "Roof", platform::PrimitiveType::Box,
          {.position = roof.eaves + Vec3(0, rise * 0.5f, side * run * 0.5f),
           .scale = {roof.width + 2 * roof.overhang, roof.thickness, slope},
           .euler = {side * roof.pitch, 0, 0}},
          material);
  }
}

}  // namespace content::clash
