// Builds the Bullet shape of a collider from its geometry and its object's scale.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <memory>

#include "platform/physics/Collider.h"

namespace engine {

struct BuiltShape {
  std::unique_ptr<btConvexShape> shape;
  float volume = 0;
  float smallestHalfExtent = 0;  // radius of the largest sphere the shape surely holds
};

BuiltShape BuildShape(const platform::ColliderGeometry& geometry, const platform::Vec3& scale);

}  // namespace engine
