// Conversions between the engine's GLM types and Bullet's. Bullet's quaternions store x, y, z, w;
// GLM's are built as (w, x, y, z).
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/Math.h"

namespace engine {

inline btVector3 ToBullet(const platform::Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const platform::Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const platform::Vec3& position, const platform::Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline platform::Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline platform::Quat ToQuat(const btQuaternion& q) { return platform::Quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform Translation(const btVector3& offset) { return btTransform(btQuaternion::getIdentity(), offset); }

}  // namespace engine
