// A target whose hit plays a second animation component (a board that swings on its hinge while
// the frame keeps moving), and whose motion freezes on every aimed shot, final or not.
#pragma once

#include "classic/Target.h"

class TargetExtended final : public Target {
 public:
  platform::Ref<platform::Animation> onHitAnimation;

  void StopAnim(bool canStop) override;

 protected:
  platform::Routine ArrowCameraOff(float delay, platform::Ref<platform::GameObject> cameraObject) override;
  void OnHitAnimation() override;
};
