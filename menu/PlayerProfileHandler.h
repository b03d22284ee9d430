// The profile popup: the avatar choice and the player's name, stored on save and shown on the
// home screen's profile button, the level map's marker and the matchmaking card. A choice made
// without saving stays tentative: nothing is stored and the home screen keeps the saved avatar.
#pragma once

#include <string>
#include <vector>

#include "core/PlayerDataScriptable.h"
#include "menu/LevelMenuHandler.h"
#include "menu/MatchMakingHandler.h"
#include "menu/PlayerProfileIcon.h"
#include "menu/PopupManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class PlayerProfileHandler final : public platform::Component {
 public:
  PlayerDataScriptable* playerDataScriptable = nullptr;
  std::vector<platform::Ref<PlayerProfileIcon>> playerProfileIcons;
  platform::Ref<platform::Button> saveButton;
  platform::Ref<platform::Image> PlayerProfileImageOnPopup;
  platform::Ref<platform::AudioSource> _audioSource;
  platform::AudioClipPtr _audioClip;
  platform::Ref<platform::InputField> nameInputField;
  platform::Ref<platform::Button> editButton;
  platform::Ref<platform::Text> playerNameText;    // on the home screen
  platform::Ref<platform::Image> mm_ProfileImage;  // on the home screen's profile button
  platform::Sprite selectedSprite;
  int iconIndex = 0;
  platform::Ref<PopupManager> popupManager;
  platform::Ref<MatchMakingHandler> matchMakingHandler;
  platform::Ref<LevelMenuHandler> levelMenuHandler;
  std::string nameString;

  void LoadProfileData();
  void OnProfileButtonsClick(PlayerProfileIcon& icon);
  void OnSaveButtonClick();
  platform::Sprite GetCurrentProfileImage() const { return selectedSprite; }
  // Focuses the name field, which raises the on-screen keyboard.
  void OpenNameKeyboard();

 protected:
  void Start() override;

 private:
  platform::Sprite Icon(int index) const;
  void Highlight(int index);
  void ShareProfile(const platform::Sprite& sprite, const std::string& name);
};
