#include "engine/physics/InstallPhysics.h"

#include <LinearMath/btAlignedAllocator.h>
#include <cstddef>
#include <cstring>
#include <mutex>

#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/core/RecycledMemory.h"
#include "platform/object/Component.h"
#include "platform/runtime/World.h"

namespace engine {

namespace {

// Bullet's free is not told the size, so each block carries it in front; the header keeps the
// alignment ::operator new gives.
constexpr std::size_t kSizeHeader = alignof(std::max_align_t);

void* AllocateForBullet(std::size_t size) {
  const std::size_t total = size + kSizeHeader;
  auto* block = static_cast<unsigned char*>(platform::AllocateRecycled(total));
  std::memcpy(block, &total, sizeof total);
  return block + kSizeHeader;
}

void FreeForBullet(void* memory) {
  if (!memory) return;
  unsigned char* block = static_cast<unsigned char*>(memory) - kSizeHeader;
  std::size_t total = 0;
  std::memcpy(&total, block, sizeof total);
  platform::FreeRecycled(block, total);
}

// Bullet makes and drops tree nodes, broadphase proxies, constraints and arrays whenever a body
// is rebuilt or a contact predicted: on recycled memory that costs no allocation once play has
// warmed up, and the simulation runs exactly as before. The hook is process-wide and set once,
// before any world's Bullet objects exist (blocks must be freed by the allocator that made them).
void RouteBulletAllocations() {
  static std::once_flag routed;
  std::call_once(routed, [] { btAlignedAllocSetCustom(AllocateForBullet, FreeForBullet); });
}

}  // namespace

platform::Physics& InstallPhysics(platform::World& world) {
  RouteBulletAllocations();
  PhysicsWorld& simulation = world.Provide<PhysicsWorld>(std::make_unique<PhysicsWorld>(world));
  return world.Provide<platform::Physics>(std::make_unique<PhysicsQueries>(simulation));
}

}  // namespace engine
