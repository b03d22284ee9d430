/*
 * Solves the launch angle in closed form and, when there is none, retries at rising speeds.
 */
#include "clash/aim/LaunchSolution.h"

#include <cmath>

std::optional<float> LaunchAngle(float speed, float distance, float height, float gravity) {
  if (gravity <= 0 || distance <= 0) return std::atan2(height, distance);
  const float v2 = speed * speed;
  const float reach = gravity * (gravity * distance * distance + 2 * height * v2);
  // Past this the root below has no real value. With gravity 10, distance 10 and height 0, reach
  // is 10000: speed 9 gives 6561 and no angle, speed 10 exactly 45 degrees.
  if (reach > v2 * v2) return std::nullopt;
  return std::atan((v2 - std::sqrt(v2 * v2 - reach)) / (gravity * distance));
}

float LaunchAngleRaisingSpeed(float& speed, float distance, float height, float gravity) {
  std::optional<float> angle = LaunchAngle(speed, distance, height, gravity);
  while (!angle) {
    speed += 1;
    angle = LaunchAngle(speed, distance, height, gravity);
  }
  return *angle;
}

platform::Vec3 HorizontalProjection(const platform::Vec3& v) {
  const platform::Vec3 up{0, 1, 0};
  return v - up * glm::dot(up, v);
}
