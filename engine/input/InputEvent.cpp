/*
 * Replays a stored input event as the one sink call that matches its kind, passing only the fields
 * that call needs.
 */
#include "engine/input/InputEvent.h"

namespace engine {

void InputEvent::DeliverTo(platform::InputSink& sink) const {
  switch (kind) {
    case Kind::Down: sink.PointerDown(finger, position); break;
    case Kind::Move: sink.PointerMove(finger, position); break;
    case Kind::Up: sink.PointerUp(finger, position); break;
    case Kind::Cancel: sink.PointerCancel(finger); break;
    case Kind::Text: sink.TextTyped(text); break;
  }
}

}  // namespace engine
