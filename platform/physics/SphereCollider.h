// A sphere collider; its radius scales with the largest axis of the object's scale.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const Vec3& center);
  void SetRadius(float radius);
  ColliderGeometry geometry() const override;

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace platform
