// What the event system knows about one finger while it is on the screen, handed to every
// pointer handler. Objects are the ones that handle the event (the handler found by walking up
// from the graphic that was hit), except pointerCurrentRaycast, which is the graphic's object.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class GameObject;

struct PointerEventData {
  int pointerId = -1;  // the finger id
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // movement since the last frame
  Vec2 pressPosition{0, 0};
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;          // a drag that started elsewhere makes the lift no click
  Ref<GameObject> pointerCurrentRaycast;  // the object of the topmost graphic under the finger
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
};

}  // namespace platform
