// What a tween changes: told when the tween starts (after its delay, to read the start value) and
// then handed the eased progress, 0 at the start value and 1 at the end value (beyond that range
// for overshooting eases).
#pragma once

namespace platform {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float progress) = 0;
};

}  // namespace platform
