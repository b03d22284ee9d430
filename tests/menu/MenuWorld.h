// A headless launch of the game that reaches the main menu: the shell world (real SQLite store,
// services over their stand-ins, splash and run objects) with the menu scene's builder, plus
// taps through the real touch path on the named controls' screen rectangles. Values stored
// before the launch stand for earlier runs; Relaunch reopens the same save folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/menu/MainMenuScene.h"
#include "core/ShellWorld.h"
#include "core/StringsScript.h"
#include "engine/animation/InstallAnimation.h"
#include "engine/input/ScriptedInput.h"
#include "menu/MenuAnimHandler.h"
#include "menu/MenuManager.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace menutest {

class MenuWorld {
 public:
  explicit MenuWorld(const std::filesystem::path& saveDir, coretest::Launch launch = {}) {
    launch.storedInts.emplace(std::string(StringsScript::TutorialComplete), 1);
    shell = std::make_unique<coretest::ShellWorld>(saveDir, launch);
    engine::InstallAnimation(world());
    world().sceneRegistry().Register(static_cast<int>(SceneNames::MainMenu), "MainMenu", content::BuildMainMenu);
    EXPECT_TRUE(shell->RunUntilActive(SceneNames::MainMenu));
    Settle();
  }

  platform::World& world() { return shell->world; }
  platform::KeyValueStore& store() { return *shell->store; }
  engine::ScriptedInput& input() {
    return static_cast<engine::ScriptedInput&>(world().Get<platform::Input>().source());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) shell->Frame();
  }
  // Lets the slides and tweens of a screen switch finish.
  void Settle() { Frames(20); }

  platform::GameObject& Object(std::string_view name) {
    platform::GameObject* found = world().Find(name);
    if (!found) throw std::runtime_error("no active object " + std::string(name));
    return *found;
  }
  bool Shown(std::string_view name) { return world().Find(name) != nullptr; }

  // A press and lift at the centre of the control, as a finger would.
  void Tap(std::string_view name) {
    const platform::Rect rect = Object(name).GetComponent<platform::RectTransform>()->screenRect();
    input().Press(0, rect.center());
    input().Release(0);
    Frames(3);
  }

  template <typename T>
  T& Find() {
    T* found = world().FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("no component of the asked type");
    return *found;
  }

  std::unique_ptr<coretest::ShellWorld> shell;
};

class MenuTest : public ::testing::Test {
 protected:
  MenuWorld& Launch(coretest::Launch launch = {}) {
    menu_.reset();
    menu_ = std::make_unique<MenuWorld>(save_.path(), std::move(launch));
    return *menu_;
  }
  // The same save folder, in a fresh world, as the next start of the game.
  MenuWorld& Relaunch() {
    menu_->store().Flush();
    menu_.reset();
    menu_ = std::make_unique<MenuWorld>(save_.path());
    return *menu_;
  }

  coretest::TempFolder save_;
  std::unique_ptr<MenuWorld> menu_;
};

}  // namespace menutest
