// The seam between a device front-end (SDL window, touch screen, game pad, a test script) and
// the input system. Once per frame the input system asks its source to report what happened
// since the last frame, in order, through an InputSink.
//
// Finger ids are small non-negative numbers that a finger keeps while it is down and that are
// reused after it lifts; the mouse (or the first finger of a touch screen) is finger 0, so game
// code written for touches also works with a mouse. Positions are pixels from the lower-left
// corner of the screen.
#pragma once

#include <string_view>

#include "platform/math/Math.h"

namespace platform {

class InputSink {
 public:
  virtual void PointerDown(int fingerId, Vec2 position) = 0;
  // A move of finger 0 while it is up is the mouse hovering.
  virtual void PointerMove(int fingerId, Vec2 position) = 0;
  virtual void PointerUp(int fingerId, Vec2 position) = 0;
  // The system took the finger away (an incoming call, a gesture); no click follows.
  virtual void PointerCancel(int fingerId) = 0;
  // UTF-8 text typed on a keyboard. Backspace arrives as '\b', Return as '\n'.
  virtual void TextTyped(std::string_view utf8) = 0;

 protected:
  ~InputSink() = default;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Reports the events since the last call. Called at the start of every frame.
  virtual void Poll(InputSink& sink) = 0;
  // An input field gained or lost focus: a front-end shows or hides the on-screen keyboard and
  // starts or stops text events.
  virtual void SetTextInputActive(bool active) {}
};

}  // namespace platform
