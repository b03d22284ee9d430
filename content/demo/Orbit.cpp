/*
 * Advances an angle by frame time and places the object on a horizontal circle from it.
 */
#include "content/demo/Orbit.h"

#include <cmath>

#include "platform/runtime/World.h"

namespace content {

void Orbit::Update() {
  // Wrapping keeps the float small and precise: 350 + 20 becomes 10.
  angle_ = std::fmod(angle_ + degreesPerSecond * world().time().deltaTime, 360.0f);
  Place();
}

void Orbit::Place() {
  const float radians = angle_ * platform::math::kDeg2Rad;
  transform().SetPosition(centre + platform::Vec3(std::cos(radians), 0, std::sin(radians)) * radius);
}

}  // namespace content
