#include "engine/device/InstallDevice.h"

namespace engine {

platform::DeviceInfo& InstallDeviceInfo(platform::World& world, platform::DeviceSettings settings) {
  return world.Provide(std::make_unique<platform::DeviceInfo>(std::move(settings), world.time(), world.log()));
}

}  // namespace engine
