#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color Color::Hex(unsigned rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Lerp(const Color& from, const Color& to, float t) {
  t = math::Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

namespace math {

Quat AngleAxis(float degrees, const Vec3& axis) {
  const float length = glm::length(axis);
  if (length < 1e-8f) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, Up()) * AngleAxis(degrees.x, Right()) * AngleAxis(degrees.z, Forward());
}

namespace {
float Positive(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9999f) d = 0;
  return d;
}
}  // namespace

Vec3 EulerAngles(const Quat& q) {
  // Rotation matrix of R = Ry * Rx * Rz; read the angles off its entries (m[col][row]). Doubles
  // and atan2 keep the angles exact right up to the vertical, where floats and asin lose degrees.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
  const double sinX = -m[2][1];
  const double cosX = std::hypot(m[0][1], m[1][1]);
  const double x = std::atan2(sinX, cosX);
  double y = 0;
  double z = 0;
  if (cosX > 1e-9) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down only the sum (or difference) of yaw and roll is defined.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Positive(static_cast<float>(x) * kRad2Deg), Positive(static_cast<float>(y) * kRad2Deg),
          Positive(static_cast<float>(z) * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length2(forward) < 1e-12f) return Identity();
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::length2(r) < 1e-12f) {
    // Forward is parallel to up: keep right as near world right as forward allows.
    const Vec3 reference = std::abs(f.x) < 0.9f ? Right() : Forward();
    r = reference - f * glm::dot(reference, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Quat Nlerp(const Quat& from, Quat to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  if (glm::length2(from) < 1e-12f || glm::length2(to) < 1e-12f) return Identity();
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

// Both angles come from atan2 rather than acos, which cannot resolve small angles in floats.
float Angle(const Quat& a, const Quat& b) {
  const Quat relative = glm::inverse(glm::normalize(a)) * glm::normalize(b);
  const float vectorLength = glm::length(Vec3(relative.x, relative.y, relative.z));
  return 2.0f * std::atan2(vectorLength, std::abs(relative.w)) * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
  if (glm::length2(a) < 1e-15f || glm::length2(b) < 1e-15f) return 0;
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRad2Deg;
}

float Clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
float Clamp01(float value) { return Clamp(value, 0, 1); }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
Vec3 Lerp(const Vec3& from, const Vec3& to, float t) { return from + (to - from) * Clamp01(t); }

float WrapAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDelta || distance < 1e-9f) return target;
  return current + delta / distance * maxDelta;
}

bool Approximately(float a, float b, float epsilon) { return std::abs(a - b) <= epsilon; }

}  // namespace math
}  // namespace platform
