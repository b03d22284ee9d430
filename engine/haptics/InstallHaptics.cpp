/*
 * Wraps an output in the haptics service and hands it to the world.
 */
#include "engine/haptics/InstallHaptics.h"

namespace engine {

platform::Haptics& InstallHaptics(platform::World& world, std::unique_ptr<platform::HapticOutput> output) {
  return world.Provide(std::make_unique<platform::Haptics>(std::move(output)));
}

HapticRecorder& InstallHeadlessHaptics(platform::World& world) {
  auto recorder = std::make_unique<HapticRecorder>();
  // Taken before the move, as the pointer is empty afterwards; the Haptics then owns the recorder.
  HapticRecorder& ref = *recorder;
  InstallHaptics(world, std::move(recorder));
  return ref;
}

}  // namespace engine
