// Spins objects every frame by a fixed Euler step (degrees per frame, not per second), scaled by
// the time scale for the entries that ask for it.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace KestrowMediation {

class AutoRotater final : public platform::Component {
 public:
  struct Entry {
    platform::Ref<platform::GameObject> target;
    platform::Vec3 spinSpeed{0, 0, 0};
    bool scaledTime = false;
  };

  std::vector<Entry> entries;

 protected:
  void Update() override;
};

}  // namespace KestrowMediation
