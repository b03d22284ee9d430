// Sets a world up with the haptics service over an output.
#pragma once

#include <memory>

#include "engine/haptics/HapticRecorder.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/World.h"

namespace engine {

platform::Haptics& InstallHaptics(platform::World& world, std::unique_ptr<platform::HapticOutput> output);

// Haptics for headless runs; the returned recorder holds what was played.
HapticRecorder& InstallHeadlessHaptics(platform::World& world);

}  // namespace engine
