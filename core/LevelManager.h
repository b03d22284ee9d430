// The player's place in the classic level list, for the whole run: which level is being played
// or about to be loaded, whether it is the frontier level or the tutorial, and, once every level
// of the list has been won, a random earlier level (never 0 or 1, never the same twice running)
// while the displayed counter "DummyLevel" goes on counting. It creates the chosen level's target
// layout in its environment scene and counts the points collected there on the level's template.
// The first one created in a world is that world's `instance()`.
#pragma once

#include "core/SceneNames.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"

struct LevelDataScriptable;
struct LevelDataInfoScriptable;
class LevelData;

namespace platform {
class KeyValueStore;
class Transform;
}  // namespace platform

class LevelManager final : public platform::Component {
 public:
  // The current world's (core/GameRunState.h).
  static LevelManager*& instance();
  static bool& IsInTestingMode();

  // --- scene-set -------------------------------------------------------------------------
  const LevelDataScriptable* levelDataScriptable = nullptr;
  bool IsTesting = false;
  int TestLevel = 0;

  // --- the level in play ------------------------------------------------------------------
  int CurrLevel = 0;
  bool isCurrentLevel = false;
  bool isTutorial = false;
  bool isLevelCleared = false;
  platform::Ref<LevelData> currentLayout;

  int SelectedLevelIndex() const { return selectedLevelIndex_; }
  void SetSelectedLevelIndex(int index) { selectedLevelIndex_ = index; }
  int DummyClassicLevelNo() const;
  void SetDummyClassicLevelNo(int value);
  int RandomLevelNo() const;
  void SetRandomLevelNo(int value);

  void Init();
  SceneNames GetTutorialScene();
  SceneNames GetSceneByLevelIndex(int index) const;
  int GetCurrLevel();
  int IsTutorialLevel() const;
  void IsTutorialCompleted();
  bool ISGameINTestingMode() const { return IsInTestingMode(); }
  int GetCurrentUnlockedLevel();

  // --- the level in play: its points and wind -----------------------------------------------
  bool IsLevelPassed(int value);
  int GetCurrLevelScore() const;
  int GetLevelTotalPoints() const;
  platform::Vec3 GetWindFactorByLevel() const;
  bool GetWindFactorByCurrLevel() const;

  // --- layouts ----------------------------------------------------------------------------
  // The current level's layout (or the tutorial's) under `parent`; logs "Curr Level is: <n>".
  void ActivateCurrLevel(platform::Transform& parent);
  // The layout of list entry `index` under `parent`.
  void LoadLevel(platform::Transform& parent, int index);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::KeyValueStore& store() const;
  int PickRandomLevel();
  const LevelDataInfoScriptable& CurrEntry() const;
  void CreateLayout(const LevelData* levelTemplate, platform::Transform& parent);

  int selectedLevelIndex_ = 0;
};
