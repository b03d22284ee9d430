// platform::Physics over the Bullet world: ray casts, sweeps and overlaps filtered per collider by
// layer mask and trigger interaction, gravity and the layer matrix. Queries allocate nothing.
#pragma once

#include "platform/physics/Physics.h"

class btConvexShape;

namespace engine {

// Declared but not included: this header needs no more than a reference to it.
class PhysicsWorld;

class PhysicsQueries final : public platform::Physics {
 public:
  // Keeps a reference, so the world must outlive this object.
  explicit PhysicsQueries(PhysicsWorld& world) : world_(world) {}

  bool Raycast(const platform::Vec3& origin, const platform::Vec3& direction, platform::RaycastHit& hit,
               float maxDistance, platform::LayerMask mask, platform::QueryTriggerInteraction triggers) override;
  // Hits go into the caller's span, which cannot grow, so its size limits how many can be stored.
  int RaycastAll(const platform::Vec3& origin, const platform::Vec3& direction, std::span<platform::RaycastHit> results,
                 float maxDistance, platform::LayerMask mask, platform::QueryTriggerInteraction triggers) override;
  bool BoxCast(const platform::Vec3& center, const platform::Vec3& halfExtents, const platform::Vec3& direction,
               platform::RaycastHit& hit, const platform::Quat& orientation, float maxDistance,
               platform::LayerMask mask, platform::QueryTriggerInteraction triggers) override;
  bool SphereCast(const platform::Vec3& origin, float radius, const platform::Vec3& direction,
                  platform::RaycastHit& hit, float maxDistance, platform::LayerMask mask,
                  platform::QueryTriggerInteraction triggers) override;
  // Stores collider pointers in the caller's span without passing ownership; the span's size is
  // the limit here as well.
  int OverlapSphere(const platform::Vec3& position, float radius, std::span<platform::Collider*> results,
                    platform::LayerMask mask, platform::QueryTriggerInteraction triggers) override;

  platform::Vec3 gravity() const override;
  void SetGravity(const platform::Vec3& gravity) override;
  bool queriesHitTriggers() const override { return queriesHitTriggers_; }
  // Changes just the flag; no object in the simulation is touched.
  void SetQueriesHitTriggers(bool hit) override { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore) override;
  bool GetIgnoreLayerCollision(int layerA, int layerB) const override;

 private:
  // Takes the per-call trigger setting and can read queriesHitTriggers_, as it is a const member.
  bool HitsTriggers(platform::QueryTriggerInteraction triggers) const;
  // Takes a convex shape because Bullet's convexSweepTest accepts no other kind.
  bool Sweep(const btConvexShape& shape, const platform::Vec3& origin, const platform::Quat& orientation,
             const platform::Vec3& direction, platform::RaycastHit& hit, float maxDistance, platform::LayerMask mask,
             platform::QueryTriggerInteraction triggers);

  PhysicsWorld& world_;
  // Stays true until SetQueriesHitTriggers changes it.
  bool queriesHitTriggers_ = true;
};

}  // namespace engine
