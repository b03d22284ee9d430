// Turns its object about the vertical towards a target, smoothly: each frame a spherical blend
// from the current rotation towards the target's bearing, at frame time x smoothingValue.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class LookAt final : public platform::Component {
 public:
  static constexpr float kMinDistance = 1e-5f;

  platform::Ref<platform::GameObject> target;
  float smoothingValue = 5;

 protected:
  void Update() override;
};
