// The scene transitions every subsystem uses, for the whole run: to the menu (plainly, from a
// gameplay scene behind the loading screen, or asking the menu to reopen a screen), to the
// tutorial, and to a classic level chosen by the level manager. The transitions need no instance:
// they act through the current world's `_levelManager()` and `loadingScreen()`, which the manager
// sets when it first starts in the start-up scene; it also loads the arena counters and writes the
// default equipped items then.
#pragma once

#include "core/SceneNames.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class InventoryDataScriptable;
class LevelManager;
class RoundModeDataScriptable;

class GameplayManager final : public platform::Component {
 public:
  // --- scene-set -------------------------------------------------------------------------
  platform::Ref<LevelManager> levelManager;
  RoundModeDataScriptable* roundModeDataScriptable = nullptr;
  InventoryDataScriptable* inventoryDataScriptable = nullptr;
  platform::Ref<platform::GameObject> LoadingCanvas;

  // --- the run's: the current world's (core/GameRunState.h) --------------------------------
  static platform::Ref<LevelManager>& _levelManager();
  static platform::Ref<platform::GameObject>& loadingScreen();

  static void StartGame();
  static void LoadTutorial();
  static void LoadMainMenu();
  static void LoadMainMenuFromGamePlay();
  static void OnButtonClickNext();
  static void OnButtonClickHomeRoundMode();
  static void LoadGamePlayCurrent();
  static void LoadGamePlayIndex(int value);
  static void LoadArcheryGame(SceneNames scene);

 protected:
  void Start() override;

 private:
  static void Load(SceneNames scene);
  static void ShowLoadingScreen();
};
