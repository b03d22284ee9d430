/*
 * Closing hides the backdrop together with the dialog, then plays the close sound; references that
 * are not set are skipped.
 */
#include "menu/Popup.h"

#include "menu/SceneRefs.h"

void Popup::Start() {
  if (platform::Button* button = closeButton.get()) button->onClick.Subscribe([this] { Close(); });
}

void Popup::Close() {
  menu::SetShown(popupPanel, false);
  menu::SetShown(mainPanel, false);
  menu::PlayOneShot(_audioSource, _audioClip);
}
