// One tween as the tween system stores it: what it drives, its timing and its callbacks. Shared
// by the system and the handle's operations; nothing outside engine/tween sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/object/Component.h"
#include "platform/tween/Tweens.h"

namespace platform {

struct Tweens::Slot {
  std::uint32_t index = 0;
  std::uint32_t generation = 1;
  bool alive = false;
  bool hasTarget = false;
  bool realTime = false;
  bool paused = false;
  bool begun = false;
  Ref<Object> target;
  Ref<GameObject> owner;
  std::unique_ptr<TweenDriver> driver;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  double duration = 0;
  double elapsed = 0;
  double delay = 0;
  double delayLeft = 0;
  int loops = 1;
  int loopsDone = 0;
  Ease ease = Ease::Default;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  long long createdFrame = 0;
};

}  // namespace platform
