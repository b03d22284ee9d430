/*
 * Turns each transition into a scene load made through the level manager's world. Start publishes
 * the level manager and loading screen into the current world's run state, and the static methods
 * read them from there, so a transition requested before that loads nothing. Requests meant for
 * the menu travel as run flags set before the load.
 */
#include "core/GameplayManager.h"

#include <string>

#include "core/GameRunState.h"
#include "core/InventoryDataScriptable.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"

platform::Ref<LevelManager>& GameplayManager::_levelManager() {
  return GameRunState::Current().transitionsLevelManager;
}
platform::Ref<platform::GameObject>& GameplayManager::loadingScreen() { return GameRunState::Current().loadingScreen; }

void GameplayManager::Start() {
  _levelManager() = levelManager;
  if (roundModeDataScriptable) roundModeDataScriptable->Init();
  loadingScreen() = LoadingCanvas;
  // Both handles are already published here, so a missing inventory skips only the default items.
  if (!inventoryDataScriptable) return;
  inventoryDataScriptable->SaveDefaultCharacter();
  inventoryDataScriptable->SaveDefaultBow();
  inventoryDataScriptable->SaveDefaultArrow();
}

// Scene loads go through the world of the level manager, the one object every transition has.
void GameplayManager::Load(SceneNames scene) {
  // Without a level manager the request is dropped silently.
  if (LevelManager* manager = _levelManager().get()) manager->world().LoadScene(static_cast<int>(scene));
}

void GameplayManager::ShowLoadingScreen() {
  if (platform::GameObject* screen = loadingScreen().get()) screen->SetActive(true);
}

void GameplayManager::StartGame() {
  LevelManager* manager = _levelManager().get();
  // A non-zero answer leads to the menu; zero, or no level manager at all, takes the tutorial
  // path.
  if (manager && manager->IsTutorialLevel() != 0) {
    LoadMainMenu();
    return;
  }
  LoadTutorial();
}

void GameplayManager::LoadTutorial() {
  if (LevelManager* manager = _levelManager().get()) Load(manager->GetTutorialScene());
}

void GameplayManager::LoadMainMenu() { Load(SceneNames::MainMenu); }

void GameplayManager::LoadMainMenuFromGamePlay() {
  ShowLoadingScreen();
  Load(SceneNames::MainMenu);
}

void GameplayManager::OnButtonClickNext() {
  ShowLoadingScreen();
  // Set before the load so that the flag is already in place when the menu scene starts.
  StringsScript::onButtonClickNext() = true;
  Load(SceneNames::MainMenu);
}

void GameplayManager::OnButtonClickHomeRoundMode() {
  ShowLoadingScreen();
  StringsScript::onButtonClickHomeRoundMode() = true;
  Load(SceneNames::MainMenu);
}

void GameplayManager::LoadGamePlayCurrent() {
  LevelManager* manager = _levelManager().get();
  if (!manager) return;
  manager->isCurrentLevel = true;
  // The index is read after isCurrentLevel is set, and the scene is then looked up from it in the
  // level table.
  const int index = manager->GetCurrLevel();
  ShowLoadingScreen();
  Load(manager->levelDataScriptable->GetLevelScene(index));
}

void GameplayManager::LoadGamePlayIndex(int value) {
  LevelManager* manager = _levelManager().get();
  if (!manager) return;
  manager->SetSelectedLevelIndex(value);
  // Compares the index as requested, before the next line may replace it; the selected index above
  // also keeps the requested value.
  manager->isCurrentLevel = value == manager->DummyClassicLevelNo();
  // Valid indexes end one below the count: with 50 levels, 49 is kept, while 50 falls back to the
  // current level. CurrLevel and the scene lookup both use the result.
  if (value >= manager->levelDataScriptable->GetTotalLevelCounts()) value = manager->GetCurrLevel();
  manager->CurrLevel = value;
  manager->world().log().Write("Level no: " + std::to_string(value));
  ShowLoadingScreen();
  Load(manager->levelDataScriptable->GetLevelScene(value));
}

void GameplayManager::LoadArcheryGame(SceneNames scene) { Load(scene); }
