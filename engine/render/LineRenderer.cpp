/*
 * Holds a line's points and works out position, width and colour along it for drawing.
 */
#include "platform/render/LineRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
  // Growing keeps the old points and adds new ones at the origin; a negative count empties the
  // line.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0));
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

Vec3 LineRenderer::WorldPosition(int index) const {
  // An index out of range throws, a negative one included.
  const Vec3& p = positions_.at(index);
  return useWorldSpace ? p : transform().TransformPoint(p);
}

// Widths 1 and 3 with multiplier 2 give 4 at t 0.5.
float LineRenderer::WidthAt(float t) const { return math::Lerp(startWidth, endWidth, t) * widthMultiplier; }

Color LineRenderer::ColorAt(float t) const { return Lerp(startColor, endColor, t); }

void LineRenderer::OnEnable() { engine::Enlist(*this, &engine::RenderRegistry::lines); }

void LineRenderer::OnDisable() { engine::Leave(*this, &engine::RenderRegistry::lines); }

}  // namespace platform
