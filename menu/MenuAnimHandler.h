// The main menu's slides: the header (top bar with the counters), the bottom bar and the column
// of side buttons, moved in and out by named clips for every switch between the menu's screens.
// The home screen starts with the header down (on screen), the bottom bar up (on screen) and the
// side buttons in.
#pragma once

#include <string_view>

#include "core/BottomButtonActionType.h"
#include "core/GameMode.h"
#include "platform/animation/Animation.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class MenuAnimHandler final : public platform::Component {
 public:
  // --- scene-set -------------------------------------------------------------------------
  platform::Ref<platform::Animation> _animation;  // the header
  platform::Ref<platform::Animation> _animationBottomBar;
  platform::Ref<platform::Animation> sideButtonsAnimation;

  // --- state -----------------------------------------------------------------------------
  GameMode gameMode = GameMode::MainMenu;  // the mode whose level screen is or was last opened
  BottomButtonActionType activeScreentype = BottomButtonActionType::Home;
  bool isTopBarDown = false;
  bool isBottomBarDown = false;
  bool isSideButtonIn = true;

  // Plays the slides that lead from the last screen to `type`, then remembers `type`.
  void AnimateUi(BottomButtonActionType type);
  // `calledFrom` names the caller for diagnostics only.
  void SideButtonIn(std::string_view calledFrom);
  void SideButtonOut();
  void TopBarDown();
  void TopBarUp();
  void BottomBarDown();
  void BottomBarUp();
  void SetGameMode(GameMode mode) { gameMode = mode; }
};
