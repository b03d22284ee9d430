// The classic level map of the menu's level screen: the numbered level buttons with their stars
// and locks, the start button that plays the current level, the snap that centres the frontier
// level, the player's marker, and the back buttons to the home screen.
#pragma once

#include <string>
#include <vector>

#include "core/LevelStarsDataScriptable.h"
#include "core/PlayerDataScriptable.h"
#include "menu/FrontMenuPanel.h"
#include "menu/LevelButton.h"
#include "menu/LevelSelectionIndicator.h"
#include "menu/MenuAnimHandler.h"
#include "menu/PopupManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

class LevelMenuHandler final : public platform::Component {
 public:
  static constexpr float kSnapSeconds = 0.5f;
  static constexpr float kMarkerDelaySeconds = 0.5f;
  static constexpr float kMarkerMoveSeconds = 1.5f;

  platform::Ref<FrontMenuPanel> frontMenuPanel;
  platform::Ref<MenuAnimHandler> menuAnimHandler;
  platform::Ref<PopupManager> popupManager;
  platform::Ref<platform::Button> StartMatchButton;
  std::vector<platform::Ref<platform::Button>> backButtons;
  std::vector<platform::Ref<LevelButton>> levelButtons;  // [i] is classic level index i
  platform::Ref<LevelSelectionIndicator> levelSelectionIndicator;
  platform::Ref<platform::ScrollRect> levelButtonsScrollRect;
  LevelStarsDataScriptable* levelStarsDataScriptable = nullptr;
  PlayerDataScriptable* playerDataScriptable = nullptr;
  platform::Ref<platform::AudioSource> clickSource;
  platform::AudioClipPtr clickClip;

  void StartGame(LevelButton& button);
  void StartMatch();
  void BackToHome();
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
  platform::Routine SnapNextFrame();
};
