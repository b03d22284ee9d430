// The engine of a headless run over a fresh temp save folder, in the engine's install order:
// the SQLite store and device facts, scripted touch, the UI, physics, tweens and animation,
// silent audio, recorded haptics, then the renderer (the null one, or OpenGL in a context the
// caller owns). Frames run on the headless host at a fixed time. What goes on top (the sounds,
// the whole game, a level's screens, the demo scene) is the caller's.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/InstallAudio.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/InstallInput.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/gl/InstallGlRenderer.h"
#include "engine/ui/InstallUi.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempFolder.h"

namespace testsupport {

struct LaunchOptions {
  float frameTime = 1.0f / 60.0f;
  platform::DeviceSettings device = {};
  // Stored and flushed before the game starts, standing for earlier runs.
  std::map<std::string, int, std::less<>> storedInts = {};
  // Draws with OpenGL in this context, which must outlive the launch; null: the null renderer.
  engine::GlContext* drawWith = nullptr;
};

class HeadlessLaunch {
 public:
  explicit HeadlessLaunch(const LaunchOptions& options = {}) : host_({.frameTime = options.frameTime}) {
    InstallEngine({.saveDir = save_.path(), .device = options.device}, options.drawWith);
    auto& store = world().Get<platform::KeyValueStore>();
    for (const auto& [key, value] : options.storedInts) store.SetInt(key, value);
    store.Flush();
  }
  HeadlessLaunch(const HeadlessLaunch&) = delete;
  HeadlessLaunch& operator=(const HeadlessLaunch&) = delete;

  engine::HeadlessHost& host() { return host_; }
  platform::World& world() { return host_.world(); }
  const std::filesystem::path& saveDir() const { return save_.path(); }
  engine::ScriptedInput& input() const { return *input_; }
  engine::HapticRecorder& haptics() const { return *haptics_; }

 private:
  void InstallEngine(const engine::EngineOptions& options, engine::GlContext* context) {
    if (!context) {
      const engine::HeadlessEngine headless = engine::InstallHeadlessEngine(world(), options);
      input_ = &headless.input;
      haptics_ = &headless.haptics;
      return;
    }
    engine::InstallStoreAndDevice(world(), options);
    input_ = &engine::InstallScriptedInput(world());
    engine::InstallUi(world());
    engine::InstallSimulation(world());
    engine::InstallHeadlessAudio(world());
    haptics_ = &engine::InstallHeadlessHaptics(world());
    engine::InstallRenderingCommon(world());
    engine::InstallGlRenderer(world(), *context);
  }

  TempFolder save_;  // first: it outlives the store that writes into it
  engine::HeadlessHost host_;
  engine::ScriptedInput* input_ = nullptr;
  engine::HapticRecorder* haptics_ = nullptr;
};

}  // namespace testsupport
