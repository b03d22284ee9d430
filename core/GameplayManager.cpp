#include "core/GameplayManager.h"

#include <string>

#include "core/InventoryDataScriptable.h"
#include "core/LevelDataScriptable.h"
#include "core/LevelManager.h"
#include "core/RoundModeDataScriptable.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"

void GameplayManager::Start() {
  _levelManager = levelManager;
  if (roundModeDataScriptable) roundModeDataScriptable->Init();
  loadingScreen = LoadingCanvas;
  if (!inventoryDataScriptable) return;
  inventoryDataScriptable->SaveDefaultCharacter();
  inventoryDataScriptable->SaveDefaultBow();
  inventoryDataScriptable->SaveDefaultArrow();
}

// The run ends with its manager: the next world of this process starts from fresh values.
void GameplayManager::OnDestroy() {
  if (loadingScreen != LoadingCanvas) return;
  _levelManager.reset();
  loadingScreen.reset();
  StringsScript::ResetRunValues();
}

// Scene loads go through the world of the level manager, the one object every transition has.
void GameplayManager::Load(SceneNames scene) {
  if (LevelManager* manager = _levelManager.get()) manager->world().LoadScene(static_cast<int>(scene));
}

void GameplayManager::ShowLoadingScreen() {
  if (platform::GameObject* screen = loadingScreen.get()) screen->SetActive(true);
}

void GameplayManager::StartGame() {
  LevelManager* manager = _levelManager.get();
  if (manager && manager->IsTutorialLevel() != 0) {
    LoadMainMenu();
    return;
  }
  LoadTutorial();
}

void GameplayManager::LoadTutorial() {
  if (LevelManager* manager = _levelManager.get()) Load(manager->GetTutorialScene());
}

void GameplayManager::LoadMainMenu() { Load(SceneNames::MainMenu); }

void GameplayManager::LoadMainMenuFromGamePlay() {
  ShowLoadingScreen();
  Load(SceneNames::MainMenu);
}

void GameplayManager::OnButtonClickNext() {
  ShowLoadingScreen();
  StringsScript::onButtonClickNext = true;
  Load(SceneNames::MainMenu);
}

void GameplayManager::OnButtonClickHomeRoundMode() {
  ShowLoadingScreen();
  StringsScript::onButtonClickHomeRoundMode = true;
  Load(SceneNames::MainMenu);
}

void GameplayManager::LoadGamePlayCurrent() {
  LevelManager* manager = _levelManager.get();
  if (!manager) return;
  manager->isCurrentLevel = true;
  const int index = manager->GetCurrLevel();
  ShowLoadingScreen();
  Load(manager->levelDataScriptable->GetLevelScene(index));
}

void GameplayManager::LoadGamePlayIndex(int value) {
  LevelManager* manager = _levelManager.get();
  if (!manager) return;
  manager->SetSelectedLevelIndex(value);
  manager->isCurrentLevel = value == manager->DummyClassicLevelNo();
  if (value >= manager->levelDataScriptable->GetTotalLevelCounts()) value = manager->GetCurrLevel();
  manager->CurrLevel = value;
  manager->world().log().Write("Level no: " + std::to_string(value));
  ShowLoadingScreen();
  Load(manager->levelDataScriptable->GetLevelScene(value));
}

void GameplayManager::LoadArcheryGame(SceneNames scene) { Load(scene); }
