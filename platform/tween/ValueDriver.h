// The general tween driver: reads the start value through a getter when the tween starts and
// writes interpolated values through a setter. Getter and setter are stored as they are (no
// std::function), so a tween allocates nothing beyond its driver's recycled block.
#pragma once

#include <utility>

#include "platform/tween/Interpolate.h"
#include "platform/tween/TweenDriver.h"

namespace platform {

template <typename T, typename Getter, typename Setter>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(Getter getter, Setter setter, const T& end)
      : getter_(std::move(getter)), setter_(std::move(setter)), from_(end), end_(end) {}

  void Begin() override { from_ = getter_(); }
  void Apply(float progress) override { setter_(Interpolate(from_, end_, progress)); }

 private:
  Getter getter_;
  Setter setter_;
  T from_;
  T end_;
};

}  // namespace platform
