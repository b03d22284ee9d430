// A surface that turns a shot into a miss: ground, walls, water, the back drop and the sky
// catcher around the shooting position, so that no shot ever ends on nothing.
#pragma once

#include "classic/IMissObject.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class MissObject final : public platform::Component, public IMissObject {
 public:
  void Hit(VadazizEvuvod::Arrow& arrow, platform::GameObject* cameraObject) override;
};
