// A hinge: the connected bodies turn about `axis` only, within [min, max] degrees of the rest
// pose when `useLimits` is set.
#pragma once

#include "platform/physics/Joint.h"

namespace platform {

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint final : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& limits);

 private:
  JointLimits limits_;
  bool useLimits_ = false;
};

}  // namespace platform
