/*
 * Evaluates fog by distance and the sky gradient by direction. A fog factor of 1 means no fog, and
 * it falls towards 0 with distance.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>

namespace platform {

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear:
      // Start 10, end 30 and distance 15 give 0.75. An end not beyond the start becomes a hard
      // step, avoiding a zero or negative divisor.
      return fogEndDistance > fogStartDistance
                 ? math::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance))
                 : (distance < fogEndDistance ? 1.0f : 0.0f);
    case FogMode::Exponential: return math::Clamp01(std::exp(-fogDensity * distance));
    case FogMode::ExponentialSquared: {
      const float d = fogDensity * distance;
      return math::Clamp01(std::exp(-d * d));
    }
  }
  return 1.0f;
}

Color RenderSettings::SkyColor(const Vec3& direction) const {
  // A zero direction cannot be normalised and counts as the horizon.
  const float height = glm::length2(direction) > 0 ? glm::normalize(direction).y : 0.0f;
  if (height < 0) return Lerp(skyHorizon, skyBottom, -height);
  return Lerp(skyHorizon, skyTop, height);
}

}  // namespace platform
