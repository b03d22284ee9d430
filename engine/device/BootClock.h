// The system's clock since boot, suspensions included: the device clock of a windowed run.
#pragma once

#include "platform/device/DeviceClock.h"

namespace engine {

class BootClock final : public platform::DeviceClock {
 public:
  double seconds() const override;
};

}  // namespace engine
