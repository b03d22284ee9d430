// Finds the part of the world a directional light's shadow map must cover for one view: the
// parts of the shadow receivers' boxes inside the slice of the view that shows shadows, measured
// across the light (x, y) and along it (z, which falls away from the light). Casters count when
// they reach into that box from anywhere towards the light.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Frustum.h"
#include "platform/math/Math.h"

namespace engine {

class ShadowFit {
 public:
  // lightDirection: where the light shines to.
  ShadowFit(const platform::Vec3& lightDirection, const Frustum& slice);

  void AddReceiver(const Bounds& box);
  // Whether any receiver shows in the slice.
  bool empty() const { return low_.x > high_.x; }
  // Whether a caster's box can throw a shadow onto what the fit covers.
  bool Reaches(const Bounds& caster) const;

  // World to light space: a rotation whose -z is the light's direction.
  const platform::Mat4& lightRotation() const { return rotation_; }
  const platform::Vec3& low() const { return low_; }
  const platform::Vec3& high() const { return high_; }
  const Frustum& slice() const { return slice_; }

 private:
  Bounds InLightSpace(const Bounds& box) const;

  platform::Mat4 rotation_;
  Frustum slice_;
  platform::Vec3 low_;
  platform::Vec3 high_;
};

}  // namespace engine
