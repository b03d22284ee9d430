// Sets a world up with the device facts and the device clock (the system's boot clock, or a
// stepped clock when the settings ask for none).
#pragma once

#include "engine/device/SteppedClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"

namespace engine {

platform::DeviceInfo& InstallDeviceInfo(platform::World& world, platform::DeviceSettings settings = {});
// The stepped device clock of a world set up without the system's clock; null otherwise.
SteppedClock* FindSteppedClock(const platform::World& world);

}  // namespace engine
