// Turns a press on the 3D stage (not on the UI) into an explosion at the point the press ray
// meets, blowing the demo's ragdoll about.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

namespace content {

class DemoRagdoll;

class TapExplosion final : public platform::Component {
 public:
  platform::Ref<DemoRagdoll> ragdoll;

 protected:
  void Update() override;

 private:
  void ExplodeUnder(platform::Vec2 screenPoint);
};

}  // namespace content
