// One finger on the screen as the game sees it in a frame: where it is (pixels from the lower-left
// corner), how far it moved since the last frame, and which phase of its life it is in.
#pragma once

#include "platform/math/Math.h"

namespace platform {

// Began on the frame of the press, Ended or Canceled on the frame of the lift (the touch is gone
// the frame after), Moved or Stationary on every frame in between.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};  // zero on the Began frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // counts quick taps at about the same place
};

inline bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace platform
