/*
 * Steps a damped spring in closed form, so the result stays stable even on long frames; the angle
 * version only re-expresses the target before using the same step.
 */
#include "clash/player/AngleSmoothing.h"

#include <algorithm>

#include "platform/math/Math.h"

namespace clash_aim {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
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

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // From 350 to 10 the spring heads for 370.
  return SmoothDamp(current, current + platform::math::WrapAngle(target - current), velocity, smoothTime, deltaTime);
}

}  // namespace clash_aim
