// Lays short dashes along another line's points, so a trajectory reads as a dashed path. The
// dashes are a fixed pool of two-point lines moved every frame (no allocation), brightest at the
// start and fading along the path; they show only while the source line is on and has points,
// and turn on after it, so they draw over it.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace platform {
class LineRenderer;
}  // namespace platform

namespace content::clash {

class DashedLine final : public platform::Component {
 public:
  platform::Ref<platform::LineRenderer> source;
  std::vector<platform::Ref<platform::LineRenderer>> dashes;
  float dashLength = 0.45f;  // world units along the path
  float gapLength = 0.3f;
  platform::Color color = platform::Color::White();
  float endAlpha = 0;  // of the last dash of the pool

 protected:
  void LateUpdate() override;

 private:
  void ShowDashes(bool visible);
  // Places dash `index` from `from` to `to` and fades it by its place in the pool.
  void PlaceDash(std::size_t index, const platform::Vec3& from, const platform::Vec3& to);

  bool shown_ = false;
};

}  // namespace content::clash
