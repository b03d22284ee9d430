// One step of the step-sequencer variant: what it shows, the clip it plays as it begins, and
// whether it completes by itself after a while or waits for a scene control.
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"

struct PlayableStep {
  std::vector<platform::Ref<platform::GameObject>> stepObjects;
  platform::AudioClipPtr stepAudioClip;
  bool isAutoComplete = false;
  float completeTime = 0;
};
