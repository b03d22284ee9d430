// A colour ramp over 0..1: colour keys at increasing times, linearly blended between them and
// held beyond the ends. Used for bars that change colour as they empty.
#pragma once

#include <vector>

#include "platform/math/Math.h"

struct GradientColorKey {
  float time = 0;
  platform::Color color;
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;  // sorted by time

  platform::Color Evaluate(float time) const {
    if (colorKeys.empty()) return platform::Color::White();
    if (time <= colorKeys.front().time) return colorKeys.front().color;
    for (std::size_t i = 1; i < colorKeys.size(); ++i) {
      const GradientColorKey& a = colorKeys[i - 1];
      const GradientColorKey& b = colorKeys[i];
      if (time > b.time) continue;
      const float span = b.time - a.time;
      return platform::Lerp(a.color, b.color, span > 0 ? (time - a.time) / span : 1.0f);
    }
    return colorKeys.back().color;
  }
};
