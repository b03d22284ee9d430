// The menu's level screen: for the classic mode the map of numbered level buttons with their
// stars and locks, the start button that plays the current level, the snap that centres the
// frontier level and the player's marker; for the clash mode the strip of arena cards with its
// arrows and the find-a-match button that checks the entry fee and opens matchmaking; and the
// back buttons to the home screen.
#pragma once

#include <string>
#include <vector>

#include "core/LevelStarsDataScriptable.h"
#include "core/ModeData.h"
#include "core/PlayerDataScriptable.h"
#include "menu/FrontMenuPanel.h"
#include "menu/LevelButton.h"
#include "menu/LevelSelectionIndicator.h"
#include "menu/MatchMakingHandler.h"
#include "menu/MenuAnimHandler.h"
#include "menu/PopupManager.h"
#include "menu/RoundModeButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

class RoundModeDataScriptable;

class LevelMenuHandler final : public platform::Component {
 public:
  static constexpr float kSnapSeconds = 0.5f;
  static constexpr float kMarkerDelaySeconds = 0.5f;
  static constexpr float kMarkerMoveSeconds = 1.5f;
  static constexpr int kWinsToUnlockNextArena = 20;

  platform::Ref<FrontMenuPanel> frontMenuPanel;
  platform::Ref<MenuAnimHandler> menuAnimHandler;
  platform::Ref<PopupManager> popupManager;
  platform::Ref<MatchMakingHandler> matchMakingHandler;
  platform::Ref<platform::GameObject> matchMakingPanel;
  platform::Ref<platform::Button> FindAMatchButton;
  platform::Ref<platform::Button> StartMatchButton;
  std::vector<platform::Ref<platform::Button>> backButtons;
  std::vector<platform::Ref<LevelButton>> levelButtons;  // [i] is classic level index i
  platform::Ref<LevelSelectionIndicator> levelSelectionIndicator;
  platform::Ref<platform::ScrollRect> levelButtonsScrollRect;
  platform::Ref<platform::Button> leftButton;
  platform::Ref<platform::Button> rightButton;
  std::vector<platform::Ref<RoundModeButton>> ModeButton;  // one per arena, in unlocking order
  int activeModeBtnIndex = 0;                              // the arena card centred in the strip
  platform::Ref<platform::ScrollRect> scrollRect;          // the arena strip
  float scrollStep = 0.5f;                                 // normalised, between two neighbouring cards
  float ScrollSpeedDuration = 0.3f;                        // seconds
  RoundModeDataScriptable* roundModeDataScriptable = nullptr;
  ModeData currentModeData;  // the row last read while setting up the arena cards
  LevelStarsDataScriptable* levelStarsDataScriptable = nullptr;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<platform::AudioSource> clickSource;
  platform::AudioClipPtr clickClip;

  // Sends the screen's buttons (back, play, the levels, find-a-match, the arena cards and arrows)
  // to their actions. The builder calls it once with the scene, so the set-up each time the screen
  // first shows makes nothing.
  void WireButtons();
  void StartGame(LevelButton& button);
  void StartMatch();
  void BackToHome();
  void ScrollLeft();
  void ScrollRight();
  // Looks for a match in the centred arena, whichever card was tapped.
  void SetUpFindAMatchButton();
  void LoadBattle(SceneNames scene, int bet, int prize);
  // Puts the marker on the frontier level, walking it there from the level before.
  void SetLevelSelectionIndicator();
  void SetUpButtonProfile(const platform::Sprite& sprite, const std::string& name);
  // Centres the frontier level in the map.
  void OnLevelPassedDoSnap();

 protected:
  void Start() override;

 private:
  int DummyLevel() const;
  int FrontierButton() const;
  void SetUpLevelButtons();
  void SetUpArenaCards();
  RoundModeButton* CentredCard() const;
  // Find-a-match follows the lock of the centred card, and so does its pulse.
  void ShowArenaLock();
  // Where an arrow's step starts from.
  float ScrollOrigin() const;
  void SmoothScroll(float target);
  platform::Routine ScrollTo(float target);
  platform::Routine SnapNextFrame();

  platform::RoutineHandle scrollRoutine_;
  float scrollTarget_ = 0;
};
