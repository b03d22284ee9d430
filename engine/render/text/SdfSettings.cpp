#include "engine/render/text/SdfSettings.h"

#include <algorithm>

namespace engine {

namespace {

// Change of the sampled value (0..1) across one screen pixel at this font size.
float ValuePerScreenPixel(const SdfSettings& sdf, float fontSize) {
  return sdf.distanceScale / 255.0f * sdf.pixelsPerEm / fontSize;
}

}  // namespace

// One atlas pixel of the padding is kept free so the outline's own smoothing still fades out
// before the field saturates at 0.
float MaxOutlineWidth(const SdfSettings& sdf, float fontSize) {
  return static_cast<float>(sdf.padding - 1) * fontSize / sdf.pixelsPerEm;
}

SdfShading ShadingFor(const SdfSettings& sdf, float fontSize, float outlineWidth) {
  const float perPixel = ValuePerScreenPixel(sdf, fontSize);
  const float width = std::clamp(outlineWidth, 0.0f, MaxOutlineWidth(sdf, fontSize));
  const float fill = static_cast<float>(sdf.onEdge) / 255.0f;
  return {fill, std::max(0.0f, fill - width * perPixel), 0.5f * perPixel};
}

}  // namespace engine
