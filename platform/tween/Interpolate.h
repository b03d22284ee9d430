// Unclamped interpolation of the value types tweens animate, so overshooting eases overshoot.
// Rotations take the shorter arc.
#pragma once

#include "platform/math/Math.h"

namespace platform {

inline float Interpolate(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Interpolate(const Vec2& from, const Vec2& to, float t) { return from + (to - from) * t; }
inline Vec3 Interpolate(const Vec3& from, const Vec3& to, float t) { return from + (to - from) * t; }
inline Vec4 Interpolate(const Vec4& from, const Vec4& to, float t) { return from + (to - from) * t; }
inline Color Interpolate(const Color& from, const Color& to, float t) {
  return {Interpolate(from.r, to.r, t), Interpolate(from.g, to.g, t), Interpolate(from.b, to.b, t),
          Interpolate(from.a, to.a, t)};
}
inline Quat Interpolate(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

}  // namespace platform
