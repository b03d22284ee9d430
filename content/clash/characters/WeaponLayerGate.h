// Lets only the weapon in hand follow the draw. Every drawing layer runs its state machine
// whatever its weight, and all of them listen to the shared "IsDraw" and "Shoot": left alone,
// each would draw at once, each draw would raise the ready event, and the lowest layer would take
// the "Shoot" trigger from the others. The archer gives the drawing layer of its weapon weight
// when it draws; after each frame's animation this component writes that weapon into the int
// parameter "DrawnWeapon" (-1 while no drawing layer weighs anything), which the drawing layers'
// transitions into "Draw" require.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
}  // namespace platform

namespace content::clash {

class WeaponLayerGate final : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;

 protected:
  void LateUpdate() override;
};

}  // namespace content::clash
