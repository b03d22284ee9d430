/*
 * Provides a world with the clock the settings choose, then with the DeviceInfo. The clock is
 * chosen first because the settings are moved into the DeviceInfo afterwards.
 */
#include "engine/device/InstallDevice.h"

#include "engine/device/BootClock.h"

namespace engine {

platform::DeviceInfo& InstallDeviceInfo(platform::World& world, platform::DeviceSettings settings) {
  if (settings.systemClock) {
    world.Provide<platform::DeviceClock>(std::make_unique<BootClock>());
  } else {
    world.Provide<platform::DeviceClock>(std::make_unique<SteppedClock>(world.time()));
  }
  return world.Provide(std::make_unique<platform::DeviceInfo>(std::move(settings), world.time(), world.log()));
}

SteppedClock* FindSteppedClock(const platform::World& world) {
  // The cast gives null when the clock provided is a BootClock.
  return dynamic_cast<SteppedClock*>(world.TryGet<platform::DeviceClock>());
}

}  // namespace engine
