// Hides objects at a moment chosen by an animation event or a scene control: its own object a
// while later, or the level's ready panel at once.
#pragma once

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class DelayedDisable final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> readyPanel;
  float delay = 0;

  void DisableGameObj() { StartCoroutine(HideSelf()); }
  void DisableByAnimEvent() {
    if (readyPanel) readyPanel->SetActive(false);
  }

 private:
  platform::Routine HideSelf() {
    co_await platform::WaitForSeconds{delay};
    gameObject().SetActive(false);
  }
};
