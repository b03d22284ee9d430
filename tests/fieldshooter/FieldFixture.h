// The field shooter's scenes on the whole headless engine (real Bullet, real SQLite in a fresh
// temp folder, null renderer), with the game's sounds, and helpers to reach their parts.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "content/fieldshooter/FieldShooterScenes.h"
#include "content/sounds/GameSounds.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/runtime/World.h"
#include "support/HeadlessLaunch.h"

namespace field_test {

using namespace platform;

class SceneTest : public ::testing::Test {
 protected:
  void Open(int index, const char* name, void (*build)(World&, Scene&)) {
    host.RegisterScene(index, name, build);
    host.LoadFirstScene(index);
  }

  void Run(double seconds) { host.RunSeconds(seconds); }
  void Frames(int count) { host.RunFrames(count); }

  GameObject& Named(std::string_view name) const {
    GameObject* object = world.Find(name);
    if (!object) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }
  template <typename T>
  T& Get(std::string_view name) const {
    T* component = Named(name).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + std::string(name));
    return *component;
  }
  // Whether an object of that name is active now (Find sees active objects only).
  bool Shown(std::string_view name) const { return world.Find(name) != nullptr; }

  // Presses and lifts at `point` after `holdFrames`, and runs until the lift has been seen.
  void Tap(Vec2 point, int holdFrames = 0) {
    input.Press(0, point);
    if (holdFrames > 0) input.Wait(holdFrames);
    input.Release(0);
    while (!input.idle()) host.RunFrames(1);
    host.RunFrames(1);
  }

  testsupport::HeadlessLaunch launch;
  engine::HeadlessHost& host = launch.host();
  World& world = launch.world();
  engine::ScriptedInput& input = launch.input();
};

}  // namespace field_test
