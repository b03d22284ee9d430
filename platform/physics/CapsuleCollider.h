// A capsule collider along one local axis (`direction`: 0 = X, 1 = Y, 2 = Z). `height` runs end
// to end, caps included, and is never less than the diameter.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetCenter(const Vec3& center);
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(int axis);
  ColliderGeometry geometry() const override;

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace platform
