// The player's place in the classic level list, for the whole run: which level is being played
// or about to be loaded, whether it is the frontier level or the tutorial, and, once every level
// of the list has been won, a random earlier level (never 0 or 1, never the same twice running)
// while the displayed counter "DummyLevel" goes on counting. The first one created is `instance`.
#pragma once

#include "core/SceneNames.h"
#include "platform/object/Component.h"

struct LevelDataScriptable;

namespace platform {
class KeyValueStore;
}

class LevelManager final : public platform::Component {
 public:
  static inline LevelManager* instance = nullptr;
  static inline bool IsInTestingMode = false;

  // --- scene-set -------------------------------------------------------------------------
  const LevelDataScriptable* levelDataScriptable = nullptr;
  bool IsTesting = false;
  int TestLevel = 0;

  // --- the level in play ------------------------------------------------------------------
  int CurrLevel = 0;
  bool isCurrentLevel = false;
  bool isTutorial = false;
  bool isLevelCleared = false;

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
  bool ISGameINTestingMode() const { return IsInTestingMode; }
  int GetCurrentUnlockedLevel();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::KeyValueStore& store() const;
  int PickRandomLevel();

  int selectedLevelIndex_ = 0;
};
