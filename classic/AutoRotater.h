// Spins objects every frame by a fixed Euler step (degrees per frame), scaled by the time scale
// for the entries that ask for it. The arrow spins its skin with one while it flies.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

struct AutoRotaterData {
  platform::Ref<platform::GameObject> ObjectToSpin;
  platform::Vec3 ObjectSpinSpeed{0, 0, 0};
  bool ScaledTime = false;
};

class AutoRotater final : public platform::Component {
 public:
  std::vector<AutoRotaterData> RotateObjcets;

 protected:
  void Update() override;
};
