// One event an input source queues until the input system polls it: a finger going down,
// moving, lifting or cancelled at a point in pixels, or typed text.
#pragma once

#include <string>

#include "platform/input/InputSource.h"
#include "platform/math/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Text };

  Kind kind;
  int finger;
  platform::Vec2 position;
  std::string text;

  // Hands the event to the input system.
  void DeliverTo(platform::InputSink& sink) const;
};

}  // namespace engine
