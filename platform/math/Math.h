// Vector, quaternion and colour types for all game code, with the rotation helpers the game uses.
// World space: +X right, +Y up, +Z forward; rotations follow the left-hand rule as seen by players
// (a positive turn about +Y swings +Z towards +X). The renderer mirrors Z when it builds its views.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Hex(unsigned rgb, float alpha = 1.0f);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

Color Lerp(const Color& from, const Color& to, float t);

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline constexpr Vec3 Forward() { return {0, 0, 1}; }
inline constexpr Vec3 Up() { return {0, 1, 0}; }
inline constexpr Vec3 Right() { return {1, 0, 0}; }

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// Rotation by `degrees` about `axis` (need not be normalised).
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Euler angles in degrees (each in [0, 360)) that Euler() turns back into `rotation`.
Vec3 EulerAngles(const Quat& rotation);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
// Spherical interpolation with t clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);
// Normalised linear interpolation, the short way round (t not clamped).
Quat Nlerp(const Quat& from, Quat to, float t);
// Rotation that turns direction `from` onto direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// Angle in degrees between two directions.
float Angle(const Vec3& a, const Vec3& b);

float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
// Maps an angle in degrees to (-180, 180].
float WrapAngle(float degrees);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
bool Approximately(float a, float b, float epsilon = 1e-5f);

}  // namespace math
}  // namespace platform
