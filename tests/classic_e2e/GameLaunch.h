// The whole game launched headless on a fresh save folder, as the executable launches it: the
// headless engine (scripted touch, silent audio, and the OpenGL renderer on SDL's offscreen
// driver when pictures are wanted), the services package over its stand-ins, the shipped data
// and scenes, Splash first. Values stored before the launch stand for earlier runs. The classic
// bot plays every frame while a classic level is on screen, or the autoplay of --autoplay plays
// the whole game.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ServicesSetup.h"
#include "app/bots/Autoplay.h"
#include "app/bots/ClassicBot.h"
#include "content/GameData.h"
#include "content/scenes/GameScenes.h"
#include "content/sounds/GameSounds.h"
#include "core/SceneNames.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"
#include "support/HeadlessLaunch.h"
#include "support/Pictures.h"
#include "support/StandInsIdle.h"

namespace classic_e2e {

struct LaunchOptions {
  std::map<std::string, int, std::less<>> storedInts = {};
  bool pictures = false;  // render with OpenGL, for screenshots
  bool bot = true;        // the classic bot plays the level on screen
  bool autoplay = false;  // the autoplay plays instead: menu, levels and their screens
};

class GameLaunch {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  explicit GameLaunch(const LaunchOptions& options = {})
      : context_(options.pictures ? testsupport::OffscreenGlContext(kWidth, kHeight, contextError_) : nullptr),
        launch_({.storedInts = options.storedInts, .drawWith = context_.get()}),
        bot_(launch_.input()),
        useBot_(options.bot) {
    if (options.autoplay) autoplay_.emplace(launch_.input());
    // Drawing every frame of a run-up on the software renderer would be most of a picture test's
    // time: the pictures are drawn when taken (testsupport::Redraw).
    if (context_) world.Get<engine::GlRenderer>().drawing = false;
    content::GameSounds().AddAllTo(world.Get<platform::AudioClipLibrary>());
    app::InstallServices(world, {.saveDir = launch_.saveDir(),
                                 .answerConsentByItself = true,
                                 .forcedReachability = world.Get<platform::DeviceInfo>().reachability()});
    content::ProvideGameData(world);
    content::RegisterGameScenes(world);
    launch_.host().LoadFirstScene(static_cast<int>(SceneNames::Splash));
    // Each frame after the service stand-ins have answered, so that every run is the same.
    launch_.host().SetBeforeFrame([this](platform::World&) {
      testsupport::WaitForStandIns(world);
      if (autoplay_) {
        autoplay_->BeforeFrame(world);
      } else if (useBot_ && InClassicLevel()) {
        bot_.BeforeFrame(world);
      }
    });
  }

  // Frames until `done` holds; false if it did not within `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds) { return launch_.host().RunUntil(done, seconds); }
  void RunSeconds(float seconds) { launch_.host().RunSeconds(seconds); }
  bool InScene(SceneNames scene) const {
    return world.activeScene() && world.activeScene()->buildIndex() == static_cast<int>(scene);
  }
  bool InClassicLevel() const {
    return world.FindLoadedScene(static_cast<int>(SceneNames::ClassicModeController)) != nullptr;
  }
  int Stored(std::string_view key) const { return world.Get<platform::KeyValueStore>().GetInt(key, 0); }

  // Writes what is on screen where a person can look at it; false without an OpenGL context.
  bool Picture(const std::string& name, std::string& error) const {
    if (!context_) {
      error = "no OpenGL context: " + contextError_;
      return false;
    }
    const std::string path = testsupport::PicturePath(name);
    if (testsupport::Redraw(world).WritePng(path)) return true;
    error = "cannot write " + path;
    return false;
  }

  app::ClassicBot& bot() { return bot_; }
  // The autoplay's bots, with LaunchOptions::autoplay.
  app::Autoplay& autoplay() { return *autoplay_; }
  const std::filesystem::path& saveDir() const { return launch_.saveDir(); }

 private:
  std::string contextError_;
  std::unique_ptr<engine::GlContext> context_;  // before the launch: the world's GL objects go first
  testsupport::HeadlessLaunch launch_;

 public:
  platform::World& world = launch_.world();

 private:
  app::ClassicBot bot_;
  bool useBot_;
  std::optional<app::Autoplay> autoplay_;
};

}  // namespace classic_e2e
