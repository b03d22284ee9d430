#include "engine/host/EngineSetup.h"

#include <memory>

#include "engine/animation/InstallAnimation.h"
#include "engine/audio/InstallAudio.h"
#include "engine/device/InstallDevice.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/input/InstallInput.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/render/InstallRendering.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/tween/InstallTweens.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/object/Component.h"

namespace engine {

void InstallStoreAndDevice(platform::World& world, const EngineOptions& options) {
  world.Provide(std::make_unique<platform::Screen>(options.screenWidth, options.screenHeight));
  ProvideKeyValueStore(world, options.saveDir);
  InstallDeviceInfo(world, options.device);
}

void InstallSimulation(platform::World& world) {
  InstallPhysics(world);
  InstallTweens(world);
  InstallAnimation(world);
}

HeadlessEngine InstallHeadlessEngine(platform::World& world, const EngineOptions& options) {
  InstallStoreAndDevice(world, options);
  ScriptedInput& input = InstallScriptedInput(world);
  InstallUi(world);
  InstallSimulation(world);
  NullAudioDevice& audio = InstallHeadlessAudio(world);
  HapticRecorder& haptics = InstallHeadlessHaptics(world);
  NullRenderer& renderer = InstallRenderingHeadless(world);
  // These are references in the order of HeadlessEngine's fields, so the result must not be used
  // after the systems are gone.
  return {input, audio, haptics, renderer};
}

}  // namespace engine
