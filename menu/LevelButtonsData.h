// The home screen's entry for one game mode: its big mode button, its part of the level screen,
// what it shows while locked and once newly unlocked, and the inventory tab whose lock follows it.
#pragma once

#include <vector>

#include "core/GameMode.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class TabButton;

struct LevelButtonsData {
  GameMode mode = GameMode::VADAZIZEVUVOD;
  platform::Ref<platform::Button> levelButton;
  platform::Ref<platform::GameObject> levelsMainPanel;       // the level screen, shared by both modes
  platform::Ref<platform::GameObject> correspondingContent;  // this mode's part of it
  std::vector<platform::Ref<platform::Image>> unlockingImages;
  std::vector<platform::Sprite> unlockingSprites;                    // one per image, applied on unlocking
  std::vector<platform::Ref<platform::GameObject>> lockedObjects;    // [0] is the padlock that pulses
  std::vector<platform::Ref<platform::GameObject>> unlockedObjects;  // the "new" badge and its kin
  platform::Ref<TabButton> linkedInventoryBtn;
  bool isLocked = false;
  int unlockingLevel = -1;
  platform::Ref<platform::Text> unlockingLevelText;
  platform::Event<> OnEnableEvent;  // raised when this mode's level screen opens

  // Shows the level screen, with this mode's content when `enable`.
  void EnableScreen(bool enable);
};
