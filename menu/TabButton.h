// One tab of the inventory screen (bows, arrows, characters): its highlight, titles, 3D stage and
// the lock that follows its game mode.
#pragma once

#include "core/ButtonType.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

class TabButton final : public platform::Component {
 public:
  ButtonType type = ButtonType::Bow;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> selectedIcon;
  platform::Ref<platform::GameObject> selectedTitle;
  platform::Ref<platform::GameObject> unselectedTitle;
  platform::Ref<platform::GameObject> alertIcon;
  platform::Ref<platform::GameObject> model;  // the tab's 3D stage
  platform::Ref<platform::GameObject> lockOverlay;
  bool isLocked = false;

  void UpdateTabBtn(bool locked);
  // Does nothing while the tab is locked.
  void PressedState(bool pressed);
};
