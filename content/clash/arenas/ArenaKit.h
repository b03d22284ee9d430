// What the three clash arenas are built from: the arena's root with its mood and sky, its spawn
// pairs on the EnvironmentHandlerRoundMode, ground slabs that projectiles land in (tagged sand or
// water), and rocks whose colliders sit inside their drawn shape.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "content/classic/Mood.h"
#include "content/classic/SceneryKit.h"
#include "core/ClashObjectType.h"
#include "core/SceneNames.h"

class EnvironmentHandlerRoundMode;

namespace platform {
class Scene;
}  // namespace platform

namespace content::clash {

// Where the two archers of one match stand: their feet, on the ground.
struct SpawnPair {
  platform::Vec3 player;
  platform::Vec3 opponent;
};

// The arena's root, named after the scene, with its light and sky.
platform::GameObject& ArenaRoot(platform::World& world, platform::Scene& scene, const Mood& mood,
                                const SkyDressing& sky);

// The spawn points, one object per archer and pair under "SpawnPoints", and the handler on the
// root that the match reads them from.
EnvironmentHandlerRoundMode& AddSpawnPairs(platform::World& world, platform::GameObject& root, SceneNames arena,
                                           std::span<const SpawnPair> pairs);

// A material whose detail repeats every `tile` units over a box of `size` (its top face).
std::shared_ptr<platform::Material> TiledOver(const platform::Color& color, Surface surface, const platform::Vec3& size,
                                              float tile, std::string name);

// A solid primitive that tells a landing projectile what it struck.
platform::GameObject& Land(platform::World& world, platform::Transform& parent, std::string name,
                           platform::PrimitiveType type, const Placement& placement,
                           std::shared_ptr<platform::Material> material, ClashObjectType struck);

struct Rect {
  platform::Vec2 min;  // x, z
  platform::Vec2 max;
};

// A ground slab whose top lies at `top` over `outer`, open over `hole` (which lies inside it):
// four boxes round the hole, each tiled at the same scale so their seams do not show.
void GroundAround(platform::World& world, platform::Transform& parent, const Rect& outer, const Rect& hole, float top,
                  const platform::Color& color, Surface surface, float tile, ClashObjectType struck);

// A slab of `rect` with its top at `top`, `depth` thick.
platform::GameObject& Slab(platform::World& world, platform::Transform& parent, std::string name, const Rect& rect,
                           float top, float depth, std::shared_ptr<platform::Material> material,
                           ClashObjectType struck);

// A rounded rock: a squashed sphere with a box collider inside it, so that a shot strikes the
// rock where it is drawn rather than on a bubble round its widest half.
platform::GameObject& Boulder(platform::World& world, platform::Transform& parent, const Placement& placement,
                              std::shared_ptr<platform::Material> material);

// A pitched roof of two slabs meeting in a ridge along x over walls `width` by `depth`.
struct Gable {
  platform::Vec3 eaves;  // the middle of the walls' top
  float width;
  float depth;
  float pitch;  // degrees
  float overhang;
  float thickness;
};
void GableRoof(platform::World& world, platform::Transform& parent, const Gable& roof,
               const std::shared_ptr<platform::Material>& material);

}  // namespace content::clash
