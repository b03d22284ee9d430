// Definitions of the collider components and of the small result types that name colliders.
#include "platform/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsProxies.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/World.h"

namespace platform {
namespace {

// Half size of the collider's shape along its own axes, scale applied.
Vec3 LocalExtents(const ColliderGeometry& g, const Vec3& scale) {
  // A mirrored object has negative scale; sizes must stay positive.
  const Vec3 s = glm::abs(scale);
  switch (g.kind) {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    case ColliderGeometry::Kind::Sphere: return Vec3(g.radius * std::max({s.x, s.y, s.z}));
    case ColliderGeometry::Kind::Capsule: {
      const int axis = std::clamp(g.direction, 0, 2);
      // The two axes across the capsule set its radius, the axis along it the height. Radius 0.5,
      // height 2 and direction 1 at scale (1, 3, 2) give a radius of 1 and half sizes (1, 3, 1).
      const float radius = g.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      Vec3 half(radius);
      // The height includes the round caps, so a capsule too short for its radius becomes a ball.
      half[axis] = std::max(g.height * s[axis] * 0.5f, radius);
      return half;
    }
    case ColliderGeometry::Kind::Box: break;
  }
  return glm::abs(g.size * s) * 0.5f;
}

}  // namespace

// Tells the physics world to drop the collider, so that no pointer to it outlives it there.
Collider::~Collider() {
  if (physics_) physics_->Forget(*this);
}

void Collider::Awake() { physics_ = world().TryGet<engine::PhysicsWorld>(); }

void Collider::OnEnable() {
  // Looks again, for a world that gained its physics after Awake. Without one the collider simply
  // does nothing.
  if (!physics_) physics_ = world().TryGet<engine::PhysicsWorld>();
  if (physics_) physics_->Add(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

// Solids and triggers are set up differently, so a real change goes through a full rebuild;
// setting the same value costs nothing.
void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  GeometryChanged();
}

void Collider::GeometryChanged() {
  if (physics_) physics_->Rebuild(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // The collider's record is the engine's own (PhysicsWorld hands out ColliderProxy records).
  if (const auto* proxy = static_cast<const engine::ColliderProxy*>(record_)) {
    return proxy->body ? proxy->body->rigidbody : nullptr;
  }
  return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  const ColliderGeometry g = geometry();
  const Transform& t = transform();
  const glm::mat3 rotation = glm::mat3_cast(t.rotation());
  const Vec3 half = LocalExtents(g, t.lossyScale());
  Vec3 extents(0);
  // Each turned local axis adds its absolute share to the world axes. A cube of size 2 turned 45
  // degrees about y gets extents of about (1.414, 1, 1.414). The result encloses the turned local
  // box, so it can be larger than a round shape needs.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(rotation[axis]) * half[axis];
  return {t.TransformPoint(g.center), extents};
}

void BoxCollider::SetCenter(const Vec3& center) { Reshape(center_, center); }

void BoxCollider::SetSize(const Vec3& size) { Reshape(size_, size); }

ColliderGeometry BoxCollider::geometry() const {
  return {.kind = ColliderGeometry::Kind::Box, .center = center_, .size = size_};
}

void SphereCollider::SetCenter(const Vec3& center) { Reshape(center_, center); }

void SphereCollider::SetRadius(float radius) { Reshape(radius_, radius); }

ColliderGeometry SphereCollider::geometry() const {
  return {.kind = ColliderGeometry::Kind::Sphere, .center = center_, .radius = radius_};
}

void CapsuleCollider::SetCenter(const Vec3& center) { Reshape(center_, center); }

void CapsuleCollider::SetRadius(float radius) { Reshape(radius_, radius); }

void CapsuleCollider::SetHeight(float height) { Reshape(height_, height); }

// Clamped before it is stored, so an axis of 5 is kept as 2.
void CapsuleCollider::SetDirection(int axis) { Reshape(direction_, std::clamp(axis, 0, 2)); }

ColliderGeometry CapsuleCollider::geometry() const {
  return {.kind = ColliderGeometry::Kind::Capsule,
          .center = center_,
          .radius = radius_,
          .height = height_,
          .direction = direction_};
}

// Null both for a hit without a collider and for a collider without a rigid body.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace platform
