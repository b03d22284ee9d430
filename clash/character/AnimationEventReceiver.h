// Receives the draw clips' ready event on a character model and passes it on as ReadyToShoot.
#pragma once

#include "platform/core/Event.h"
#include "platform/object/Component.h"

class AnimationEventReceiver final : public platform::Component {
 public:
  platform::Event<bool> ReadyToShoot;

  void OnReadyToShoot() { ReadyToShoot.Invoke(true); }
};
