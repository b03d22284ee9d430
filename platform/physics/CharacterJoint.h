// A ball-and-socket joint with a cone limit, as at shoulders, hips and the spine: twisting about
// `axis` is limited to [lowTwistLimit, highTwistLimit] (applied as the wider of the two, both
// ways), swinging towards `swingAxis` to swing1Limit and towards the third axis to swing2Limit.
// All limits are in degrees.
#pragma once

#include "platform/physics/Joint.h"

namespace platform {

class CharacterJoint final : public Joint {
 public:
  const Vec3& swingAxis() const { return swingAxis_; }
  void SetSwingAxis(const Vec3& axis);
  float lowTwistLimit() const { return lowTwist_; }
  float highTwistLimit() const { return highTwist_; }
  float swing1Limit() const { return swing1_; }
  float swing2Limit() const { return swing2_; }
  void SetTwistLimits(float low, float high);
  void SetSwingLimits(float swing1, float swing2);

 private:
  Vec3 swingAxis_{0, 1, 0};
  float lowTwist_ = -20;
  float highTwist_ = 70;
  float swing1_ = 40;
  float swing2_ = 40;
};

}  // namespace platform
