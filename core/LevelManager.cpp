/*
 * Chooses which entry of the level list is played and builds its layout. Init fills CurrLevel from
 * the store or from TestLevel; GetCurrLevel may then re-read it or swap in a random pick, and
 * ActivateCurrLevel instantiates the template it selects. The score, wind and pass queries go
 * through CurrEntry, which indexes stageData with CurrLevel unchecked, so CurrLevel must be in
 * range before they are called. GetCurrLevel also needs instance() to be set, which Awake does.
 */
#include "core/LevelManager.h"

#include <string>

#include "core/GameRunState.h"
#include "core/LevelData.h"
#include "core/LevelDataScriptable.h"
#include "core/StoredNumbers.h"
#include "core/StringsScript.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace {

// The first level a random replay may pick.
constexpr int kFirstReplayedLevel = 2;

}  // namespace

LevelManager*& LevelManager::instance() { return GameRunState::Current().levelManagerInstance; }
bool& LevelManager::IsInTestingMode() { return GameRunState::Current().IsInTestingMode; }

void LevelManager::Awake() {
  if (!instance()) instance() = this;
}

void LevelManager::Start() {
  Init();
  isLevelCleared = false;
}

void LevelManager::OnDestroy() {
  // Only the registered manager clears the slot, so destroying a second one leaves the first
  // reachable.
  if (instance() == this) instance() = nullptr;
}

platform::KeyValueStore& LevelManager::store() const { return world().Get<platform::KeyValueStore>(); }

int LevelManager::DummyClassicLevelNo() const {
  return ReadStoredInt(store(), StringsScript::DummyLevel, 0, kStoredLevelRange);
}
void LevelManager::SetDummyClassicLevelNo(int value) { store().SetInt(StringsScript::DummyLevel, value); }
// The default 1 lies below kFirstReplayedLevel, so the first pick can match no previous one and
// every candidate is open.
int LevelManager::RandomLevelNo() const { return store().GetInt(StringsScript::RandomLevel, 1); }
void LevelManager::SetRandomLevelNo(int value) { store().SetInt(StringsScript::RandomLevel, value); }

void LevelManager::Init() {
  IsInTestingMode() = IsTesting;
  CurrLevel = IsTesting ? TestLevel : ReadStoredInt(store(), StringsScript::Level, 0, kStoredLevelRange);
}

SceneNames LevelManager::GetTutorialScene() {
  isCurrentLevel = false;
  // Makes ActivateCurrLevel build the tutorial layout until IsTutorialCompleted clears the flag.
  isTutorial = true;
  return levelDataScriptable->GetTutorialLevelScene();
}

SceneNames LevelManager::GetSceneByLevelIndex(int index) const { return levelDataScriptable->GetLevelScene(index); }

int LevelManager::GetCurrLevel() {
  // With isCurrentLevel false, the CurrLevel already set is kept, so a level chosen elsewhere is
  // not overwritten by the stored one.
  if (isCurrentLevel) CurrLevel = ReadStoredInt(store(), StringsScript::Level, 0, kStoredLevelRange);
  // With 10 levels, index 9 is returned as it is, while 10, meaning all are won, goes on to the
  // random pick.
  if (CurrLevel < levelDataScriptable->GetTotalLevelCounts()) {
    instance()->SetSelectedLevelIndex(CurrLevel);
    return CurrLevel;
  }
  CurrLevel = PickRandomLevel();
  SetRandomLevelNo(CurrLevel);
  // From here the two numbers part: the selected index follows the DummyLevel counter, while
  // CurrLevel names the list entry to load.
  instance()->SetSelectedLevelIndex(DummyClassicLevelNo());
  return CurrLevel;
}

// Levels 0 and 1 are never replayed at random; with three levels index 2 is the only candidate
// and repeats.
int LevelManager::PickRandomLevel() {
  const int count = levelDataScriptable->GetTotalLevelCounts();
  // Also keeps the loop below finite: with three levels Range could only give 2, and a previous
  // pick of 2 would repeat forever.
  if (count <= kFirstReplayedLevel + 1) return kFirstReplayedLevel;
  const int previous = RandomLevelNo();
  // Starting from the previous pick forces at least one draw. With 5 levels and a previous 3, it
  // draws from 2 to 4 until it gets 2 or 4.
  int picked = previous;
  while (picked == previous) picked = world().random().Range(kFirstReplayedLevel, count);
  return picked;
}

int LevelManager::IsTutorialLevel() const { return store().GetInt(StringsScript::TutorialComplete, 0); }

void LevelManager::IsTutorialCompleted() {
  store().SetInt(StringsScript::TutorialComplete, 1);
  isTutorial = false;
}

int LevelManager::GetCurrentUnlockedLevel() {
  CurrLevel = ReadStoredInt(store(), StringsScript::Level, 0, kStoredLevelRange);
  // Past the end this falls back to the first level, with no random pick: with 10 levels, a stored
  // 10 gives 0. CurrLevel itself is changed too.
  if (CurrLevel < 0 || CurrLevel >= levelDataScriptable->GetTotalLevelCounts()) CurrLevel = 0;
  return CurrLevel;
}

const LevelDataInfoScriptable& LevelManager::CurrEntry() const {
  return levelDataScriptable->stageData[static_cast<std::size_t>(CurrLevel)];
}

bool LevelManager::IsLevelPassed(int value) {
  isLevelCleared = CurrEntry().levelTemplate->CheckPoints(value);
  return isLevelCleared;
}

int LevelManager::GetCurrLevelScore() const { return CurrEntry().levelTemplate->PointCollected; }

int LevelManager::GetLevelTotalPoints() const { return CurrEntry().levelTemplate->GetLevelStageTotalPoints(); }

platform::Vec3 LevelManager::GetWindFactorByLevel() const {
  return CurrEntry().levelTemplate->GetRandomWindFactor(CurrLevel, world().random());
}

bool LevelManager::GetWindFactorByCurrLevel() const { return CurrEntry().HasWindFactor(); }

// An entry loaded without a layout (a level list of start-up data only) creates nothing.
void LevelManager::CreateLayout(const LevelData* levelTemplate, platform::Transform& parent) {
  if (!levelTemplate) return;
  LevelData& layout = levelTemplate->Instantiate(world(), parent);
  currentLayout = layout;
  layout.PointCollected = 0;
  // Activated last, once currentLayout refers to it and its points are zero.
  layout.gameObject().SetActive(true);
}

void LevelManager::ActivateCurrLevel(platform::Transform& parent) {
  if (isTutorial) {
    CreateLayout(levelDataScriptable->tutorialLevel.levelTemplate.get(), parent);
    return;
  }
  LoadLevel(parent, CurrLevel);
  world().log().Write("Curr Level is: " + std::to_string(CurrLevel));
}

void LevelManager::LoadLevel(platform::Transform& parent, int index) {
  LevelData* levelTemplate = levelDataScriptable->stageData[static_cast<std::size_t>(index)].levelTemplate.get();
  // The score queries read the template's counter, not the layout's, so points from an earlier
  // play must be cleared here as well.
  if (levelTemplate) levelTemplate->PointCollected = 0;
  CreateLayout(levelTemplate, parent);
}
