#include "core/LevelManager.h"

#include "core/LevelDataScriptable.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

void LevelManager::Awake() {
  if (!instance) instance = this;
}

void LevelManager::Start() {
  Init();
  isLevelCleared = false;
}

void LevelManager::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  IsInTestingMode = false;
}

platform::KeyValueStore& LevelManager::store() const { return world().Get<platform::KeyValueStore>(); }

int LevelManager::DummyClassicLevelNo() const { return store().GetInt(StringsScript::DummyLevel, 0); }
void LevelManager::SetDummyClassicLevelNo(int value) { store().SetInt(StringsScript::DummyLevel, value); }
int LevelManager::RandomLevelNo() const { return store().GetInt(StringsScript::RandomLevel, 1); }
void LevelManager::SetRandomLevelNo(int value) { store().SetInt(StringsScript::RandomLevel, value); }

void LevelManager::Init() {
  IsInTestingMode = IsTesting;
  CurrLevel = IsTesting ? TestLevel : store().GetInt(StringsScript::Level, 0);
}

SceneNames LevelManager::GetTutorialScene() {
  isCurrentLevel = false;
  isTutorial = true;
  return levelDataScriptable->GetTutorialLevelScene();
}

SceneNames LevelManager::GetSceneByLevelIndex(int index) const { return levelDataScriptable->GetLevelScene(index); }

int LevelManager::GetCurrLevel() {
  if (isCurrentLevel) CurrLevel = store().GetInt(StringsScript::Level, 0);
  if (CurrLevel < levelDataScriptable->GetTotalLevelCounts()) {
    instance->SetSelectedLevelIndex(CurrLevel);
    return CurrLevel;
  }
  CurrLevel = PickRandomLevel();
  SetRandomLevelNo(CurrLevel);
  instance->SetSelectedLevelIndex(DummyClassicLevelNo());
  return CurrLevel;
}

// Levels 0 and 1 are never replayed at random; with three levels index 2 is the only candidate
// and repeats.
int LevelManager::PickRandomLevel() {
  const int count = levelDataScriptable->GetTotalLevelCounts();
  if (count <= 3) return 2;
  const int previous = RandomLevelNo();
  int picked = previous;
  while (picked == previous) picked = world().random().Range(2, count);
  return picked;
}

int LevelManager::IsTutorialLevel() const { return store().GetInt(StringsScript::TutorialComplete, 0); }

void LevelManager::IsTutorialCompleted() {
  store().SetInt(StringsScript::TutorialComplete, 1);
  isTutorial = false;
}

int LevelManager::GetCurrentUnlockedLevel() {
  CurrLevel = store().GetInt(StringsScript::Level, 0);
  if (CurrLevel < 0 || CurrLevel >= levelDataScriptable->GetTotalLevelCounts()) CurrLevel = 0;
  return CurrLevel;
}
