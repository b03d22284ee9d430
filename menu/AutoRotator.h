// Spins its object continuously in its own space.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

class AutoRotator final : public platform::Component {
 public:
  platform::Vec3 rotationDirection{0, 1, 0};
  float rotationSpeed = 90;  // degrees per second
  bool rotate = true;

 protected:
  void Update() override;
};
