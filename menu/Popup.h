// One dialog of the menu over the shared dimming backdrop; it closes itself from its own close
// button. Its object is the dialog's root, the one PopupManager shows.
#pragma once

#include "core/PopupType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

class Popup final : public platform::Component {
 public:
  PopupType popupType = PopupType::Settings;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::GameObject> popupPanel;  // the shared backdrop
  platform::Ref<platform::GameObject> mainPanel;
  // Lives on an object that stays active: a hidden dialog's own source would be silent.
  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _audioClip;  // the close sound

  void Close();

 protected:
  void Start() override;
};
