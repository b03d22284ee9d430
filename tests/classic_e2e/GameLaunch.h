// The whole game launched headless on a fresh save folder, as the executable launches it: the
// headless host (scripted touch, silent audio, and the OpenGL renderer on SDL's offscreen driver
// when pictures are wanted), the services package over its stand-ins, the shipped data and
// scenes, Splash first. Values stored before the launch stand for earlier runs. The classic bot
// plays every frame while a classic level is on screen.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/HeadlessFrontend.h"
#include "app/ServicesSetup.h"
#include "app/bots/ClassicBot.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "core/SceneNames.h"
#include "core/StringsScript.h"
#include "engine/audio/synth/SoundBank.h"
#include "engine/host/EngineSetup.h"
#include "engine/sdk/ServiceStandIns.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace classic_e2e {

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "archery-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct LaunchOptions {
  std::map<std::string, int, std::less<>> storedInts = {};
  bool pictures = false;  // render with OpenGL, for screenshots
  bool bot = true;        // the classic bot plays the level on screen
};

class GameLaunch {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  explicit GameLaunch(const LaunchOptions& options = {})
      : frontend_(kFrame, options.pictures, kWidth, kHeight), useBot_(options.bot) {
    StringsScript::ResetRunValues();
    engine::InstallStoreAndDevice(world, {.saveDir = save_.path(), .device = {}});
    auto& store = world.Get<platform::KeyValueStore>();
    for (const auto& [key, value] : options.storedInts) store.SetInt(key, value);
    store.Flush();
    frontend_.Install(world);
    engine::SynthesizeGameSounds(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = save_.path(),
                                 .answerConsentByItself = true,
                                 .forcedReachability = world.Get<platform::DeviceInfo>().reachability()});
    remote_ = &static_cast<engine::RemoteConfigStandIn&>(world.Get<platform::RemoteConfigKit>());
    content::ProvideGameData(world);
    content::RegisterGameScenes(world);
    world.LoadScene(static_cast<int>(SceneNames::Splash));
    world.FlushSceneLoads();
    bot_ = std::make_unique<app::ClassicBot>(*frontend_.scriptedInput());
  }
  ~GameLaunch() { StringsScript::ResetRunValues(); }

  // One frame after the remote-config stand-in has answered, so that every run is the same.
  void Frame() {
    remote_->WaitUntilIdle();
    if (useBot_ && InClassicLevel()) bot_->BeforeFrame(world);
    world.RunFrame(kFrame);
  }
  // Frames until `done` holds; false if it did not within `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void RunSeconds(float seconds) {
    RunUntil([] { return false; }, seconds);
  }
  bool InScene(SceneNames scene) const {
    return world.activeScene() && world.activeScene()->buildIndex() == static_cast<int>(scene);
  }
  bool InClassicLevel() const {
    return world.FindLoadedScene(static_cast<int>(SceneNames::ClassicModeController)) != nullptr;
  }
  int Stored(std::string_view key) const { return world.Get<platform::KeyValueStore>().GetInt(key, 0); }

  // Writes what is on screen to $ARCHERY_SCREENSHOT_DIR (or the test temp folder); false
  // without an OpenGL context.
  bool Picture(const std::string& name, std::string& error) {
    const char* dir = std::getenv("ARCHERY_SCREENSHOT_DIR");
    const std::string folder = dir ? std::string(dir) + "/" : std::filesystem::temp_directory_path().string() + "/";
    return frontend_.WriteScreenshot(folder + name, error);
  }

  app::ClassicBot& bot() { return *bot_; }

 private:
  app::HeadlessFrontend frontend_;  // declared first: the world's GL objects go before its context

 public:
  platform::World world;

 private:
  SaveFolder save_;
  engine::RemoteConfigStandIn* remote_ = nullptr;
  std::unique_ptr<app::ClassicBot> bot_;
  bool useBot_;
};

}  // namespace classic_e2e
