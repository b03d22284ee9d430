// The critically damped follow that aims, cameras and scroll views use: a spring that approaches
// its target as fast as it can without overshooting, with no speed limit; `velocity` carries the
// spring's state from one frame to the next.
#pragma once

#include <algorithm>

#include "platform/math/Math.h"

namespace platform::math {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A spring that would pass its target this frame stops on it.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

// SmoothDamp of an angle in degrees, the shorter way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return SmoothDamp(current, current + WrapAngle(target - current), velocity, smoothTime, deltaTime);
}

}  // namespace platform::math
