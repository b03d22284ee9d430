// The demo scene built on the whole headless engine (real Bullet, real SQLite in a fresh temp
// folder, null renderer), with helpers to tap UI elements and points of the stage.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/demo/DemoScene.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "engine/render/NullRenderer.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessLaunch.h"

namespace demo_test {

using namespace platform;

class DemoTest : public ::testing::Test {
 protected:
  static constexpr int kSceneIndex = 100;

  DemoTest() {
    // The click the buttons play, as the app's start-up puts it in the library.
    world.Get<AudioClipLibrary>().Add(content::GameSounds().Synthesize(content::SoundNames::kButtonClick));
    host.RegisterScene(kSceneIndex, "Demo", content::BuildDemoScene);
    host.LoadFirstScene(kSceneIndex);
  }

  void Run(double seconds) { host.RunSeconds(seconds); }

  // Presses and lifts at `point`, and runs until the lift has been seen.
  void Tap(Vec2 point) {
    input.Press(0, point);
    input.Release(0);
    while (!input.idle()) host.RunFrames(1);
    host.RunFrames(1);
  }

  GameObject& Named(std::string_view name) const {
    GameObject* object = world.Find(name);
    if (!object) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }

  // The centre of a UI element on the screen, in pixels.
  Vec2 CentreOf(std::string_view name) const {
    return Named(name).GetComponent<RectTransform>()->screenRect().center();
  }

  bool ClickPlaying() const { return Named("DemoCanvas").GetComponent<AudioSource>()->isPlaying(); }

  // Where the main camera shows a point of the stage, in pixels.
  Vec2 OnScreen(const Vec3& point) const { return Vec2(Camera::Main(world)->WorldToScreenPoint(point)); }

  testsupport::HeadlessLaunch launch;
  engine::HeadlessHost& host = launch.host();
  World& world = launch.world();
  engine::ScriptedInput& input = launch.input();
  engine::HapticRecorder& haptics = launch.haptics();
  engine::NullRenderer& renderer = world.Get<engine::NullRenderer>();
};

}  // namespace demo_test
