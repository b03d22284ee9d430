// Circles its object about a vertical axis through `centre`, at `radius`, as the demo's trail
// sphere flies.
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace content {

class Orbit final : public platform::Component {
 public:
  platform::Vec3 centre{0, 0, 0};
  float radius = 1.0f;
  float degreesPerSecond = 90.0f;

 protected:
  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();

  float angle_ = 0;  // degrees
};

}  // namespace content
