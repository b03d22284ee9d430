/*
 * Redraws a source line each frame as a band with dashes cut from a fixed pool of renderers. The
 * late update reads the source, switches band and dashes on or off together, then hands the points
 * to the band and walks them to place the dashes. Visibility is settled first, because the walk
 * reads the first point unasked and relies on there being at least two.
 */
#include "content/clash/preview/DashedLine.h"

#include <algorithm>

#include "platform/render/LineRenderer.h"

namespace content::clash {

using platform::LineRenderer;
using platform::Vec3;

// Effects draw in the order they were turned on: the band goes first, every time.
void DashedLine::Show(bool visible) {
  if (shown_ == visible) return;
  shown_ = visible;
  if (LineRenderer* under = band.get()) under->SetEnabled(visible);
  for (const platform::Ref<LineRenderer>& dash : dashes) {
    if (LineRenderer* line = dash.get()) line->SetEnabled(visible);
  }
}

void DashedLine::PlaceDash(std::size_t index, const Vec3& from, const Vec3& to) {
  LineRenderer* dash = dashes[index].get();
  if (!dash) return;
  // The floor of 1 keeps a pool of one dash from dividing by zero. With 5 dashes the span is 4:
  // dash 0 fades from 0 to 0.25 of the way and dash 1 starts at 0.25, so neighbours meet at the
  // same alpha.
  const float span = static_cast<float>(std::max<std::size_t>(dashes.size() - 1, 1));
  dash->SetPositionCount(2);
  dash->SetPosition(0, from);
  dash->SetPosition(1, to);
  dash->startColor = color.WithAlpha(platform::math::Lerp(color.a, endAlpha, static_cast<float>(index) / span));
  dash->endColor = color.WithAlpha(platform::math::Lerp(color.a, endAlpha, static_cast<float>(index + 1) / span));
}

// Walks the path by length, alternating dash and gap, until the pool runs out.
void DashedLine::LayDashes(const std::vector<Vec3>& path) {
  std::size_t dash = 0;
  bool drawing = true;
  float left = dashLength;  // of the current dash or gap
  Vec3 dashStart = path[0];
  for (std::size_t i = 1; i < path.size() && dash < dashes.size(); ++i) {
    Vec3 from = path[i - 1];
    const Vec3 to = path[i];
    float segment = glm::distance(from, to);
    // With a dash of 0.45 and a gap of 0.3, a segment of 1.0 holds a dash to 0.45 and a gap to
    // 0.75; the remaining 0.25 counts towards the next dash, which needs 0.2 from the next
    // segment.
    while (segment >= left && dash < dashes.size()) {
      const Vec3 at = from + (to - from) * (left / segment);
      if (drawing) PlaceDash(dash++, dashStart, at);
      dashStart = at;
      segment -= left;
      from = at;
      drawing = !drawing;
      left = drawing ? dashLength : gapLength;
    }
    left -= segment;
  }
  // Dashes the path did not reach would otherwise keep the points of an earlier frame.
  for (; dash < dashes.size(); ++dash) {
    if (LineRenderer* unused = dashes[dash].get()) unused->SetPositionCount(0);
  }
}

void DashedLine::LateUpdate() {
  const LineRenderer* line = source.get();
  const bool visible = line && line->isActiveAndEnabled() && line->positionCount() >= 2;
  Show(visible);
  if (!visible) return;
  if (LineRenderer* under = band.get()) under->SetPositions(line->positions());
  LayDashes(line->positions());
}

}  // namespace content::clash
