// A headless launch of the game on a save folder: the real SQLite store, device facts, audio,
// haptics, tweens, touch and UI, the services package over its desktop stand-ins, the shipped
// data assets and the ten scenes, with Splash loaded as the host loads it. Values stored before
// the launch stand for earlier runs. The log is kept line by line.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ServicesSetup.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "core/SceneNames.h"
#include "engine/audio/InstallAudio.h"
#include "engine/device/InstallDevice.h"
#include "engine/haptics/InstallHaptics.h"
#include "engine/input/InstallInput.h"
#include "engine/store/ProvideKeyValueStore.h"
#include "engine/tween/InstallTweens.h"
#include "engine/ui/InstallUi.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"
#include "services/ServicesContext.h"
#include "support/LogCapture.h"
#include "support/StandInsIdle.h"
#include "support/TempFolder.h"

namespace coretest {

using TempFolder = testsupport::TempFolder;

inline std::filesystem::path SourceRoot() { return std::filesystem::path(__FILE__).parent_path() / "../.."; }

struct Launch {
  std::map<std::string, int> storedInts = {};
  std::map<std::string, std::string> storedStrings = {};
};

class ShellWorld {
 public:
  static constexpr float kFrame = 0.05f;
  static constexpr const char* kVersion = "1.4.2";

  explicit ShellWorld(const std::filesystem::path& saveDir, const Launch& launch = {}) {
    store = &engine::ProvideKeyValueStore(world, saveDir);
    for (const auto& [key, value] : launch.storedInts) store->SetInt(key, value);
    for (const auto& [key, value] : launch.storedStrings) store->SetString(key, value);
    store->Flush();
    platform::DeviceSettings device;
    device.applicationVersion = kVersion;
    device.systemMemoryMB = 4096;
    device.graphicsMemoryMB = 2048;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::InstallDeviceInfo(world, device);
    engine::InstallHeadlessAudio(world);
    haptics = &engine::InstallHeadlessHaptics(world);
    engine::InstallTweens(world);
    world.Provide(std::make_unique<platform::Screen>(540, 960));
    engine::InstallScriptedInput(world);
    engine::InstallUi(world);
    app::InstallServices(world, {.saveDir = saveDir, .forcedReachability = device.reachability});
    data = &content::ProvideGameData(world);
    content::RegisterGameScenes(world);
    world.LoadScene(static_cast<int>(SceneNames::Splash));
    world.FlushSceneLoads();
  }

  // A frame after the stand-in kits have answered, so every run is the same.
  void Frame() {
    testsupport::WaitForStandIns(world);
    world.RunFrame(kFrame);
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }
  // Frames until the scene is the active one; false if it never became so within `seconds`.
  bool RunUntilActive(SceneNames scene, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (ActiveScene() == scene) return true;
      Frame();
    }
    return ActiveScene() == scene;
  }
  SceneNames ActiveScene() const { return static_cast<SceneNames>(world.activeScene()->buildIndex()); }

  std::vector<std::string> SceneLoads() const {
    std::vector<std::string> loads;
    for (const auto& line : log.lines()) {
      if (line.rfind("scene loaded: ", 0) == 0) loads.push_back(line);
    }
    return loads;
  }

  platform::World world;
  testsupport::LogCapture log{world};
  platform::KeyValueStore* store = nullptr;
  engine::HapticRecorder* haptics = nullptr;
  content::GameData* data = nullptr;
};

}  // namespace coretest
