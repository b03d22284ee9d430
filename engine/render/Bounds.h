// An axis-aligned box in world space, by centre and half size: what the renderer culls meshes
// with and fits shadow maps round. Corner i has x from bit 0, y from bit 1 and z from bit 2 (a
// clear bit is the low side), as Frustum numbers its corners.
#pragma once

#include <array>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace engine {

struct Bounds {
  platform::Vec3 center{0};
  platform::Vec3 extents{0};  // half the size along each axis

  platform::Vec3 min() const { return center - extents; }
  platform::Vec3 max() const { return center + extents; }
  std::array<platform::Vec3, 8> Corners() const;
  bool Contains(const platform::Vec3& point, float tolerance) const;

  // The box round a mesh's own bounds once `model` (translate, rotate, scale) has moved them.
  static Bounds Of(const platform::Mesh& mesh, const platform::Mat4& model);
};

}  // namespace engine
