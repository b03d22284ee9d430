// Puts every engine system into a world, in the order the frame needs them: the screen, the
// store, device facts, input then UI (the event system reads the frame's touches), physics,
// tweens, animation, audio, haptics, and last the renderer (which draws what all others left).
// The windowed host swaps the headless input, audio, haptics and renderer for real ones.
#pragma once

#include <filesystem>

#include "engine/audio/NullAudioDevice.h"
#include "engine/haptics/HapticRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderer.h"
#include "platform/device/DeviceSettings.h"
#include "platform/runtime/World.h"

namespace engine {

struct EngineOptions {
  std::filesystem::path saveDir;
  platform::DeviceSettings device = {};
  int screenWidth = 540;
  int screenHeight = 960;
};

// The systems both hosts share, up to (not including) input.
void InstallStoreAndDevice(platform::World& world, const EngineOptions& options);
// Physics, tweens and animation: the simulation, the same in every host.
void InstallSimulation(platform::World& world);

// What a headless run drives and reads back.
struct HeadlessEngine {
  ScriptedInput& input;
  NullAudioDevice& audio;
  HapticRecorder& haptics;
  NullRenderer& renderer;
};

HeadlessEngine InstallHeadlessEngine(platform::World& world, const EngineOptions& options);

}  // namespace engine
