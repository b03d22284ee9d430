// Opens the menu's dialogs by type over the shared backdrop (one at a time) and closes them by
// type.
#pragma once

#include <vector>

#include "core/PopupType.h"
#include "menu/Popup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"

class PopupManager final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> popupPanel;  // the shared backdrop
  std::vector<platform::Ref<Popup>> popups;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr soundPopUp;
  platform::AudioClipPtr soundCloseBTN;  // kept for the dialogs; the manager does not play it

  // Shows the dialogs of this type and hides every other one.
  void OpenPopup(PopupType type);
  void ClosePopup(PopupType type);
};
