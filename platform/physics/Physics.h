// The physics scene as game code queries it: ray casts, shape sweeps and overlaps through layer
// masks, gravity, and the layer collision matrix. Obtain it with world.Get<platform::Physics>().
// Queries see every collider enabled so far, at the pose of the last step or of the first query
// of the frame, whichever is later. Results that name colliders are valid while those live.
#pragma once

#include <limits>
#include <span>

#include "platform/math/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  virtual ~Physics() = default;

  // The nearest collider along the ray; `direction` need not be normalised.
  virtual bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                       LayerMask mask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) = 0;
  // Every collider along the ray, nearest first, into `results`; returns how many were written.
  // When there are more hits than room, the nearest ones are kept.
  virtual int RaycastAll(const Vec3& origin, const Vec3& direction, std::span<RaycastHit> results,
                         float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) = 0;
  // Sweeps a box of `halfExtents`, turned by `orientation`, from `center` along `direction`.
  virtual bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                       const Quat& orientation = math::Identity(), float maxDistance = kInfinity,
                       LayerMask mask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) = 0;
  virtual bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                          float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) = 0;
  // Colliders touching or inside the sphere, each once, into `results`; returns how many.
  virtual int OverlapSphere(const Vec3& position, float radius, std::span<Collider*> results,
                            LayerMask mask = LayerMask::All(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) = 0;

  virtual Vec3 gravity() const = 0;  // (0, -9.81, 0) unless changed
  virtual void SetGravity(const Vec3& gravity) = 0;
  // What QueryTriggerInteraction::UseGlobal means; true by default.
  virtual bool queriesHitTriggers() const = 0;
  virtual void SetQueriesHitTriggers(bool hit) = 0;

  // The layer collision matrix: colliders on ignored layer pairs neither touch nor raise contacts.
  virtual void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) = 0;
  virtual bool GetIgnoreLayerCollision(int layerA, int layerB) const = 0;
};

}  // namespace platform
