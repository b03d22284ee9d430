// The device clock of a headless run: the world's real seconds plus the time a test or host
// says passed outside the frames (a suspension), so runs stay deterministic.
#pragma once

#include "platform/device/DeviceClock.h"
#include "platform/time/Time.h"

namespace engine {

class SteppedClock final : public platform::DeviceClock {
 public:
  explicit SteppedClock(const platform::Time& time) : time_(time) {}

  double seconds() const override { return time_.unscaledTime + outsideFrames_; }
  void Advance(double seconds) { outsideFrames_ += seconds; }

 private:
  const platform::Time& time_;
  double outsideFrames_ = 0;
};

}  // namespace engine
