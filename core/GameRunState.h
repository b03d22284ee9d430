// The values the game keeps for one run without storing them, one set per world: what the
// game's classes expose as static members (StringsScript's run values, the first LevelManager
// and VibrationManager, GameplayManager's two transition handles, the currency fly-in flags).
// Those classes keep their names as static accessors over the current world's set, so a new
// world starts from these defaults and never sees another world's values. Main thread only
// (platform/runtime/WorldState.h).
#pragma once

#include "core/ClassicModeState.h"
#include "core/SceneNames.h"
#include "core/ShuffleData.h"
#include "platform/core/Ref.h"

class LevelManager;
class VibrationManager;

namespace platform {
class GameObject;
}

struct GameRunState {
  // StringsScript
  ClassicModeState classicModeState = ClassicModeState::Play;
  SceneNames activeEnvironment = SceneNames::Splash;
  ShuffleData selectedProfileData;
  bool onButtonClickNext = false;
  bool onButtonClickHomeRoundMode = false;

  // LevelManager
  LevelManager* levelManagerInstance = nullptr;
  bool IsInTestingMode = false;

  // VibrationManager
  VibrationManager* vibrationManagerInstance = nullptr;

  // GameplayManager
  platform::Ref<LevelManager> transitionsLevelManager;
  platform::Ref<platform::GameObject> loadingScreen;

  // CurrencyAnimationManager
  bool IsCashAdding = false;
  bool DoCashAddIcons = false;

  // The current world's set, made on first use.
  static GameRunState& Current();
};
