// Sets a world up with the device facts.
#pragma once

#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"

namespace engine {

platform::DeviceInfo& InstallDeviceInfo(platform::World& world, platform::DeviceSettings settings = {});

}  // namespace engine
