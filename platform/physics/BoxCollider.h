// A box collider: `size` along the object's local axes, centred at `center`, both scaled with
// the object.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
 public:
  const Vec3& center() const { return center_; }
  const Vec3& size() const { return size_; }
  void SetCenter(const Vec3& center);
  void SetSize(const Vec3& size);
  ColliderGeometry geometry() const override;

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace platform
