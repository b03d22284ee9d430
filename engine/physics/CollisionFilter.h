// Who may touch whom: the layer collision matrix and the pair rules of the simulation. Pairs that
// can never touch (parts of one body, two pieces of static geometry, a body without solid shape)
// are kept out of the broadphase; the rest is decided live at every contact, so a change of layer,
// kinematic state or matrix takes effect at the next step without rebuilding anything.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <array>
#include <cstdint>

namespace engine {

class CollisionFilter {
 public:
  CollisionFilter() { masks_.fill(0xffffffffu); }

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const { return (masks_[a & 31] >> (b & 31)) & 1u; }
  std::uint32_t MaskFor(int layer) const { return masks_[layer & 31]; }

  // Structural rules, fixed while both objects stay in the simulation.
  static bool CanPair(const btCollisionObject& a, const btCollisionObject& b);
  // Whether the two may touch now (a solid pair needs a dynamic body, a trigger pair anything).
  bool CanTouch(const btCollisionObject& a, const btCollisionObject& b) const;

 private:
  std::array<std::uint32_t, 32> masks_;
};

class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Runs the narrowphase and the solver only for pairs the filter lets touch now.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const CollisionFilter& filter)
      : btCollisionDispatcher(configuration), filter_(filter) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const CollisionFilter& filter_;
};

}  // namespace engine
