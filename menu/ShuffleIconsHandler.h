// The matchmaking screen's opponent picker: draws a random opponent profile while the countdown
// runs and hands it to the clash match through StringsScript::selectedProfileData().
#pragma once

#include "core/ShuffleData.h"
#include "core/ShuffleDataScriptable.h"
#include "menu/MatchMakingHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class ShuffleIconsHandler final : public platform::Component {
 public:
  const ShuffleDataScriptable* shuffleDataScriptable = nullptr;
  platform::Ref<MatchMakingHandler> matchMakingHandler;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipPtr clip;
  ShuffleData enemyProfileData;  // the last pick

  void SelectPlayerAvatar();
};
