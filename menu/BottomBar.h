// The menu's bottom bar: its tabs, the screen shown now, and the switch between screens with its
// banner, music balance and slides.
#pragma once

#include <vector>

#include "core/BottomButtonActionType.h"
#include "menu/BottonBarButton.h"
#include "menu/MenuAnimHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

struct BottomBar {
  platform::Ref<MenuAnimHandler> animHandler;
  platform::Ref<platform::GameObject> levelScreenPanel;
  platform::Ref<platform::AudioSource> musicAudioSourceOther;  // menu music
  platform::Ref<platform::AudioSource> musicAudioSourceShop;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr _audioClip;  // tab click
  std::vector<platform::Ref<BottonBarButton>> bottomBarButtons;
  BottomButtonActionType actionType = BottomButtonActionType::Home;

  void Init();
  // `canOpen` forces the switch without a tap's banner and music changes, even to the screen
  // already shown.
  void ActivateScreen(BottomButtonActionType type, bool canOpen);

 private:
  void ApplyTapEffects(BottomButtonActionType type);
};
