/*
 * Works out how many pixels one canvas unit covers, from fixed or screen-relative settings.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/device/Screen.h"

namespace platform {

float CanvasScaler::ComputeScaleFactor(const Screen& screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width() <= 0 || screen.height() <= 0) return 1;
  // Blending logarithms balances opposite ratios: width ratio 2 and height ratio 0.5 at match 0.5
  // give 1, where a plain average gives 1.25.
  const float logWidth = std::log2(screen.width() / referenceResolution.x);
  const float logHeight = std::log2(screen.height() / referenceResolution.y);
  return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(matchWidthOrHeight)));
}

}  // namespace platform
