// How a force given to a rigid body is applied.
#pragma once

namespace platform {

enum class ForceMode {
  Force,           // continuous, mass-aware: newtons over the coming step
  Acceleration,    // continuous, ignoring mass
  Impulse,         // instant, mass-aware: newton-seconds
  VelocityChange,  // instant, ignoring mass
};

}  // namespace platform
