// On a target frame whose clip chains into another: an animation event calls
// ContinueAnimation() to play the next clip.
#pragma once

#include <string>

#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class FrameTargetAnimHelper final : public platform::Component {
 public:
  std::string animaName;
  platform::Ref<platform::Animation> _animation;

  void ContinueAnimation() {
    if (_animation) _animation->Play(animaName);
  }
};
