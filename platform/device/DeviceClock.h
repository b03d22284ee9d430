// The device's own clock: it keeps running while the game is suspended, unlike the world's
// clock, which advances by at most one clamped frame per suspension. Ages that must count the
// time spent in the background (how long a loaded ad has been held) are read from it.
#pragma once

namespace platform {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  // Seconds since a fixed point of this launch; never decreases.
  virtual double seconds() const = 0;
};

}  // namespace platform
