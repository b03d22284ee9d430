/*
 * Opening walks the whole list, so showing one type also hides the others.
 */
#include "menu/PopupManager.h"

#include "menu/SceneRefs.h"

void PopupManager::OpenPopup(PopupType type) {
  menu::PlayOneShot(_audioSource, soundPopUp);
  for (const platform::Ref<Popup>& popup : popups) {
    if (!popup) continue;
    if (popup->popupType == type) {
      menu::SetShown(popupPanel, true);
      popup->gameObject().SetActive(true);
    } else {
      popup->gameObject().SetActive(false);
    }
  }
  menu::Haptic(platform::HapticPreset::RigidImpact);
}

// Popup::Close also hides the shared backdrop, so pass the type that is currently open.
void PopupManager::ClosePopup(PopupType type) {
  for (const platform::Ref<Popup>& popup : popups) {
    if (popup && popup->popupType == type) popup->Close();
  }
}
