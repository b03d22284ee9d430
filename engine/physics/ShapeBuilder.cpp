/*
 * Turns a collider's geometry and its object's scale into a Bullet convex shape, with the volume
 * and inner radius worked out from the same final sizes. BuildShape picks a builder by kind. The
 * builders use the absolute scale, so a mirrored object gets the shape of an unmirrored one, and
 * raise radii and half sizes to kMinimumSize, so a zero scale still gives a shape with some
 * volume.
 */
#include "engine/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

using platform::ColliderGeometry;
using platform::Vec3;

constexpr float kMinimumSize = 1e-4f;
constexpr float kPi = 3.14159265358979f;

BuiltShape Box(const ColliderGeometry& g, const Vec3& scale) {
  const Vec3 half = glm::max(glm::abs(g.size * scale) * 0.5f, Vec3(kMinimumSize));
  return {std::make_unique<btBoxShape>(ToBullet(half)), 8 * half.x * half.y * half.z,
          std::min({half.x, half.y, half.z})};
}

BuiltShape Sphere(const ColliderGeometry& g, const Vec3& scale) {
  const Vec3 s = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, 3) becomes
  // 1.5.
  const float radius = std::max(g.radius * std::max({s.x, s.y, s.z}), kMinimumSize);
  return {std::make_unique<btSphereShape>(radius), 4.0f / 3.0f * kPi * radius * radius * radius, radius};
}

std::unique_ptr<btConvexShape> CapsuleAlong(int axis, float radius, float cylinder) {
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

BuiltShape Capsule(const ColliderGeometry& g, const Vec3& scale) {
  const Vec3 s = glm::abs(scale);
  const int axis = std::clamp(g.direction, 0, 2);
  // The larger scale of the two axes across the capsule; for axis 1 these are 2 and 0.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(g.radius * across, kMinimumSize);
  // The height includes both caps, while Bullet wants the straight part alone: height 2 with
  // radius 0.5 leaves 1. A height below the diameter leaves 0, which makes a sphere.
  const float cylinder = std::max(g.height * s[axis] - 2 * radius, 0.0f);
  const float volume = kPi * radius * radius * (cylinder + 4.0f / 3.0f * radius);
  return {CapsuleAlong(axis, radius, cylinder), volume, radius};
}

}  // namespace

BuiltShape BuildShape(const ColliderGeometry& geometry, const Vec3& scale) {
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Sphere: return Sphere(geometry, scale);
    case ColliderGeometry::Kind::Capsule: return Capsule(geometry, scale);
    case ColliderGeometry::Kind::Box: break;
  }
  return Box(geometry, scale);
}

}  // namespace engine
