// The look of a trajectory line: a dark band along another line's points with light dashes on
// it, so the path reads over light and dark ground alike. The source line holds the points only
// (the builder draws it with no width); the band and a fixed pool of two-point dashes are moved
// every frame without allocating, the dashes fading along the path. They show only while the
// source is on and has points, and always turn on band first, so the dashes draw over it.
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
  platform::Ref<platform::LineRenderer> band;
  std::vector<platform::Ref<platform::LineRenderer>> dashes;
  float dashLength = 0.45f;  // world units along the path
  float gapLength = 0.3f;
  platform::Color color = platform::Color::White();
  float endAlpha = 0;  // of the last dash of the pool

 protected:
  void LateUpdate() override;

 private:
  void Show(bool visible);
  void LayDashes(const std::vector<platform::Vec3>& path);
  // Places dash `index` from `from` to `to` and fades it by its place in the pool.
  void PlaceDash(std::size_t index, const platform::Vec3& from, const platform::Vec3& to);

  bool shown_ = false;
};

}  // namespace content::clash
