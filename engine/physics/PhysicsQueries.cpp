/*
 * Answers ray, sweep and overlap queries against the Bullet world. Each query rejects unusable
 * input, syncs the simulation, then runs a Bullet test with a callback that lives on the stack for
 * that one call. The callbacks share QueryFilter: whole objects are skipped at the broadphase, and
 * each reported hit is then mapped to its collider and checked for trigger and layer. Single-hit
 * queries keep the nearest accepted hit, while the others fill the caller's buffer and return how
 * many entries they wrote.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {

using platform::LayerMask;
using platform::RaycastHit;
using platform::Vec3;

// Bullet works in single precision: an "infinite" query stops here.
constexpr float kLongestQuery = 1e5f;

struct QueryFilter {
  LayerMask mask;
  bool triggers;

  // A body without solids has no collider to report, so it is skipped as a whole. The body pointer
  // is read only for the Body kind, because BodyOf gives null for a static collider.
  static bool Queryable(const btCollisionObject& object) {
    if (object.getUserIndex() == static_cast<int>(ObjectKind::Query)) return false;
    const RigidbodyProxy* body = BodyOf(object);
    return object.getUserIndex() != static_cast<int>(ObjectKind::Body) || !body->shapeless();
  }
  // For a compound body, Bullet's triangle index carries the child index, which picks the solid
  // that was hit. Without part information, -1 makes Solid fall back to the first one.
  const ColliderProxy* Accept(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* part) const {
    const ColliderProxy* proxy = ColliderOf(object, part ? part->m_triangleIndex : -1);
    if (!proxy || (proxy->trigger && !triggers)) return nullptr;
    return mask.Contains(proxy->collider->gameObject().layer()) ? proxy : nullptr;
  }
};

// A near-zero normal is passed on as it is, since normalizing it would divide by almost nothing.
RaycastHit MakeHit(const ColliderProxy& proxy, const btVector3& point, const btVector3& normal, float distance) {
  RaycastHit hit;
  hit.point = ToVec3(point);
  hit.normal = ToVec3(normal.fuzzyZero() ? normal : normal.normalized());
  hit.distance = distance;
  hit.collider = proxy.collider;
  return hit;
}

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

// A Bullet result callback that skips, at the broadphase, what queries never see, and keeps the
// filter its results pass through.
template <typename Callback>
class FilteredCallback : public Callback {
 public:
  explicit FilteredCallback(QueryFilter filter) : filter_(filter) {}

  // Replaces Bullet's own group and mask test. Layers wait until Accept, because the solids of one
  // body can belong to objects on different layers, and which solid was hit is not known yet.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryFilter::Queryable(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

 protected:
  QueryFilter filter_;
};

// Keeps the nearest hit the filter accepts, of a ray or a sweep.
template <typename Callback>
class NearestHit : public FilteredCallback<Callback> {
 public:
  explicit NearestHit(QueryFilter filter) : FilteredCallback<Callback>(filter) {}

  const ColliderProxy* hit_ = nullptr;
  btVector3 point_{0, 0, 0};
  btVector3 normal_{0, 0, 0};

 protected:
  // Takes the hit if the filter accepts it, and says whether it did.
  bool Take(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* part, btScalar fraction,
            const btVector3& point, const btVector3& localNormal, bool inWorldSpace) {
    const ColliderProxy* proxy = this->filter_.Accept(object, part);
    if (!proxy) return false;
    // Lowering the fraction makes Bullet drop anything farther, so Take compares no distances
    // itself. A rejected hit must leave it alone: if a trigger at 0.2 is refused, a wall at 0.6
    // can still be found, and a later hit at 0.4 then replaces the wall.
    this->m_closestHitFraction = fraction;
    hit_ = proxy;
    point_ = point;
    normal_ = WorldNormal(object, localNormal, inWorldSpace);
    return true;
  }
};

class ClosestRay final : public NearestHit<btCollisionWorld::RayResultCallback> {
 public:
  ClosestRay(QueryFilter filter, const btVector3& from, const btVector3& to)
      : NearestHit(filter), from_(from), to_(to) {}

  // A ray result brings only a fraction, so the point is interpolated: from x = 0 to x = 10,
  // fraction 0.4 gives x = 4.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    if (Take(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction,
             from_.lerp(to_, result.m_hitFraction), result.m_hitNormalLocal, inWorldSpace)) {
      m_collisionObject = result.m_collisionObject;
    }
    return m_closestHitFraction;
  }

 private:
  btVector3 from_;
  btVector3 to_;
};

class ClosestSweep final : public NearestHit<btCollisionWorld::ConvexResultCallback> {
 public:
  explicit ClosestSweep(QueryFilter filter) : NearestHit(filter) {}

  // The touch point of a swept shape generally lies off the path of its centre, so it comes from
  // Bullet's result instead of being interpolated.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorldSpace) override {
    Take(*result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction, result.m_hitPointLocal,
         result.m_hitNormalLocal, inWorldSpace);
    return m_closestHitFraction;
  }
};

// Keeps the nearest hits in the caller's buffer, sorted by distance.
class AllRays final : public FilteredCallback<btCollisionWorld::RayResultCallback> {
 public:
  AllRays(QueryFilter filter, const btVector3& from, const btVector3& to, std::span<RaycastHit> out)
      : FilteredCallback(filter), from_(from), to_(to), out_(out) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    const ColliderProxy* proxy = filter_.Accept(*result.m_collisionObject, result.m_localShapeInfo);
    if (!proxy || out_.empty()) return m_closestHitFraction;
    m_collisionObject = result.m_collisionObject;
    const float distance = result.m_hitFraction * from_.distance(to_);
    const std::size_t count = static_cast<std::size_t>(count_);
    auto end = out_.begin() + static_cast<std::ptrdiff_t>(count);
    // Finds the insertion place that keeps the filled part sorted. An equal distance goes after
    // the entries already there.
    auto at =
        std::upper_bound(out_.begin(), end, distance, [](float d, const RaycastHit& h) { return d < h.distance; });
    // True only when the buffer is full and this hit is no nearer than its last entry; with room
    // left, the place found lies before the buffer's end.
    if (at == out_.end()) return m_closestHitFraction;
    if (count < out_.size()) {
      ++count_;
      ++end;
    }
    // Opens a slot by shifting the farther hits one place. In a full buffer the last one falls
    // out: with room for two, distances 3 and 8 become 3 and 5 when 5 arrives. With a free slot, 8
    // moves up and all three stay.
    std::move_backward(at, end - 1, end);
    *at = MakeHit(*proxy, from_.lerp(to_, result.m_hitFraction),
                  WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, inWorldSpace), distance);
    return m_closestHitFraction;  // keep going: every hit counts
  }

  int count_ = 0;

 private:
  btVector3 from_;
  btVector3 to_;
  std::span<RaycastHit> out_;
};

class OverlapCollector final : public FilteredCallback<btCollisionWorld::ContactResultCallback> {
 public:
  OverlapCollector(QueryFilter filter, const btCollisionObject& probe, std::span<platform::Collider*> out)
      : FilteredCallback(filter), probe_(probe), out_(out) {}

  // Bullet may pass the probe as either side of the pair, so the other side and its child index
  // are picked first. The index travels as a triangle index because Accept reads it there.
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    const bool probeIsA = a->getCollisionObject() == &probe_;
    btCollisionWorld::LocalShapeInfo part{-1, probeIsA ? indexB : indexA};
    const ColliderProxy* proxy = filter_.Accept(*(probeIsA ? b : a)->getCollisionObject(), &part);
    if (!proxy || count_ >= static_cast<int>(out_.size())) return 0;
    const auto end = out_.begin() + count_;
    // Bullet reports contact points, and one collider can have several, so a collider already in
    // the buffer is not added again. Once the buffer is full, further colliders are dropped in
    // whatever order Bullet finds them.
    if (std::find(out_.begin(), end, proxy->collider) == end) out_[count_++] = proxy->collider;
    return 0;
  }

  int count_ = 0;

 private:
  const btCollisionObject& probe_;
  std::span<platform::Collider*> out_;
};

// Without the cap, an infinite distance times a direction such as (1, 0, 0) would give infinite
// and NaN coordinates for the end point.
float Reach(float maxDistance) { return std::min(maxDistance, kLongestQuery); }

}  // namespace

// An explicit choice in the call wins over the global setting, which is read only for UseGlobal.
bool PhysicsQueries::HitsTriggers(platform::QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case platform::QueryTriggerInteraction::Ignore: return false;
    case platform::QueryTriggerInteraction::Collide: return true;
    case platform::QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers_;
}

bool PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                             LayerMask mask, platform::QueryTriggerInteraction triggers) {
  // Directions shorter than about 1e-6 cannot be normalized reliably. On this path, as on a miss,
  // the caller's hit is left unchanged.
  if (glm::length2(direction) < 1e-12f || maxDistance <= 0) return false;
  world_.SyncForQuery();
  const float reach = Reach(maxDistance);
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + glm::normalize(direction) * reach);
  ClosestRay ray({mask, HitsTriggers(triggers)}, from, to);
  world_.dynamics().rayTest(from, to, ray);
  if (!ray.hit_) return false;
  // The fraction is relative to the capped reach, not to maxDistance: with a reach of 50, fraction
  // 0.2 is a distance of 10.
  hit = MakeHit(*ray.hit_, ray.point_, ray.normal_, ray.m_closestHitFraction * reach);
  return true;
}

int PhysicsQueries::RaycastAll(const Vec3& origin, const Vec3& direction, std::span<RaycastHit> results,
                               float maxDistance, LayerMask mask, platform::QueryTriggerInteraction triggers) {
  if (glm::length2(direction) < 1e-12f || maxDistance <= 0 || results.empty()) return 0;
  world_.SyncForQuery();
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + glm::normalize(direction) * Reach(maxDistance));
  AllRays rays({mask, HitsTriggers(triggers)}, from, to, results);
  world_.dynamics().rayTest(from, to, rays);
  // Only this many entries at the front of the buffer are written. A count equal to the buffer's
  // size can mean that farther hits were left out.
  return rays.count_;
}

bool PhysicsQueries::Sweep(const btConvexShape& shape, const Vec3& origin, const platform::Quat& orientation,
                           const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           platform::QueryTriggerInteraction triggers) {
  if (glm::length2(direction) < 1e-12f || maxDistance <= 0) return false;
  world_.SyncForQuery();
  const float reach = Reach(maxDistance);
  const btTransform from = ToBullet(origin, orientation);
  // Both ends share one orientation, so the shape slides without turning. The reported distance is
  // how far its origin travels, not how far away the touch point is: a sphere of radius 1 that
  // starts 10 from a wall hits after about 9.
  const btTransform to = ToBullet(origin + glm::normalize(direction) * reach, orientation);
  ClosestSweep sweep({mask, HitsTriggers(triggers)});
  world_.dynamics().convexSweepTest(&shape, from, to, sweep);
  if (!sweep.hit_) return false;
  hit = MakeHit(*sweep.hit_, sweep.point_, sweep.normal_, sweep.m_closestHitFraction * reach);
  return true;
}

bool PhysicsQueries::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                             const platform::Quat& orientation, float maxDistance, LayerMask mask,
                             platform::QueryTriggerInteraction triggers) {
  // Takes sizes without their sign and keeps a flat box from losing all thickness: (-2, 0, 1)
  // becomes (2, 0.0001, 1).
  const btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
  return Sweep(box, center, orientation, direction, hit, maxDistance, mask, triggers);
}

bool PhysicsQueries::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                                float maxDistance, LayerMask mask, platform::QueryTriggerInteraction triggers) {
  // A zero or negative radius becomes 0.0001, so the query acts almost like a point.
  const btSphereShape sphere(std::max(radius, 1e-4f));
  return Sweep(sphere, origin, platform::math::Identity(), direction, hit, maxDistance, mask, triggers);
}

int PhysicsQueries::OverlapSphere(const Vec3& position, float radius, std::span<platform::Collider*> results,
                                  LayerMask mask, platform::QueryTriggerInteraction triggers) {
  if (results.empty()) return 0;
  world_.SyncForQuery();
  // The probe keeps a plain pointer to this shape, so the shape is declared first and outlives it.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
  // The probe has no record in its user pointer. This kind makes BodyOf and ColliderOf return null
  // for it instead of casting that pointer.
  probe.setUserIndex(static_cast<int>(ObjectKind::Query));
  OverlapCollector overlaps({mask, HitsTriggers(triggers)}, probe, results);
  world_.dynamics().contactTest(&probe, overlaps);
  return overlaps.count_;
}

Vec3 PhysicsQueries::gravity() const { return ToVec3(world_.gravity()); }

void PhysicsQueries::SetGravity(const Vec3& gravity) { world_.SetGravity(ToBullet(gravity)); }

void PhysicsQueries::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  world_.IgnoreLayerCollision(layerA, layerB, ignore);
}

bool PhysicsQueries::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // The filter answers whether two layers collide, so the result is inverted. These pair rules do
  // not affect the queries above, whose callbacks look only at the mask and the trigger choice.
  return !world_.filter().LayersCollide(layerA, layerB);
}

}  // namespace engine
