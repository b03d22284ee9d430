// The main menu's entry point: locks the two game modes by the player's classic level, opens a
// mode's level screen (or pulses its padlock), and on entry reopens the screen a finished match
// asked for ("Next" after a classic level, "Home" after a clash match).
#pragma once

#include <utility>
#include <vector>

#include "core/ButtonType.h"
#include "core/GameMode.h"
#include "menu/LevelButtonsData.h"
#include "menu/MenuAnimHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class KeyValueStore;
}

class MenuManager final : public platform::Component {
 public:
  static constexpr int kClassicEntry = 0;
  static constexpr int kClashEntry = 1;
  static constexpr float kLockPulseScale = 1.15f;
  static constexpr float kLockPulseSeconds = 0.25f;
  static constexpr int kLockPulseLoops = 2;

  GameMode gameMode = GameMode::MainMenu;
  // [kClassicEntry] is VADAZIZEVUVOD, [kClashEntry] DADEREDODIDA.
  std::vector<LevelButtonsData> mainScreenButtons;
  platform::Ref<MenuAnimHandler> menuAnimHandler;
  platform::Ref<platform::AudioSource> clickSource;
  platform::AudioClipPtr clickClip;
  platform::Tween lockTween;  // the running padlock pulse

  void LevelButtonsActions(LevelButtonsData& entry);
  // Skins follow the clash mode, bows and arrows the classic mode.
  bool IsLocked(ButtonType type) const;
  bool IfModeLocked(const LevelButtonsData& entry) const;
  // A shortcut for testing the later levels; nothing in the game calls it.
  void TestSkipLevel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::KeyValueStore& store() const;
  int DummyLevel() const;
  int Played(GameMode mode) const;
  void InitGameMode(LevelButtonsData& entry);
  void PulsePadlock(LevelButtonsData& entry);
  void ReopenRequestedScreen();

  std::vector<std::pair<std::size_t, platform::SubscriptionId>> buttonSubscriptions_;  // entry, click
};
