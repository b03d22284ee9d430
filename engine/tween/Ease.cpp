/*
 * Maps a tween's progress to the eased fraction its driver applies. Progress is clamped to 0..1
 * first, but the result can leave that range: OutBack passes 1 before settling on it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float InOutQuad(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  const float u = 2.0f - 2.0f * t;
  return 1.0f - u * u * 0.5f;
}

float FlashLevel(int segment, float decay) {
  if (segment == 0) return 0.0f;
  if (segment % 2 == 1) return 1.0f;
  return 1.0f - std::pow(1.0f - decay, static_cast<float>(segment / 2));
}

// Splits the run into floor(overshoot) segments, at least one, that swing between levels from
// FlashLevel. With overshoot 4, period 0 and t 0.375, scaled is 1.5, so segment 2 runs from 1 to 0
// and its midpoint gives 0.5. An even segment count with period 0 therefore ends back at 0.
float InOutFlash(float t, float overshoot, float period) {
  const int segments = std::max(1, static_cast<int>(std::floor(overshoot)));
  const float decay = std::clamp(period, 0.0f, 1.0f);
  const float scaled = t * static_cast<float>(segments);
  // At t = 1 the floor plus one would name a segment past the last; the cap keeps the last one,
  // with local at 1.
  const int segment = std::min(segments, static_cast<int>(std::floor(scaled)) + 1);
  const float local = scaled - static_cast<float>(segment - 1);
  const float from = FlashLevel(segment - 1, decay);
  const float to = FlashLevel(segment, decay);
  return from + (to - from) * InOutQuad(local);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::Default:
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutFlash: return InOutFlash(t, overshoot, period);
  }
  return t;
}

}  // namespace platform
