// The look of the world around the objects: the sky gradient drawn behind cameras that clear to
// the sky, the ambient light added to every lit surface, and distance fog. Provided to the world
// as a system; scene builders set it.
#pragma once

#include "platform/math/Math.h"

namespace platform {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  Color skyTop = Color::Hex(0x3a6fb5);
  Color skyHorizon = Color::Hex(0xb9d3ea);
  Color skyBottom = Color::Hex(0x6b6257);
  Color ambientLight = Color::Hex(0x5a5f66);
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Color::Hex(0xb9d3ea);
  float fogDensity = 0.01f;        // exponential modes
  float fogStartDistance = 20.0f;  // linear mode
  float fogEndDistance = 300.0f;

  // Fraction of a surface's own colour left at `distance` (1 near, 0 lost in fog).
  float FogFactor(float distance) const;
  // The sky colour in a direction: the horizon colour at eye level, blending to the top colour
  // straight up and to the bottom colour straight down.
  Color SkyColor(const Vec3& direction) const;
};

}  // namespace platform
