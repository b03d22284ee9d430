/*
 * Fills the avatar list, tracks the avatar picked in the popup and spreads the saved profile to
 * the other screens. Start wires the buttons and then loads the stored profile. A click on an
 * avatar changes only the popup and the pending selectedSprite and iconIndex; saving copies these
 * two and the typed name to the home screen, the matchmaking card and the level menu, and writes
 * them out.
 */
#include "menu/PlayerProfileHandler.h"

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"
#include "platform/runtime/World.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr const char* kDefaultName = "PLAYER 1";
}  // namespace

void PlayerProfileHandler::Start() {
  for (std::size_t i = 0; i < playerProfileIcons.size(); ++i) {
    PlayerProfileIcon* icon = playerProfileIcons[i].get();
    if (!icon) continue;
    // The index is the list position, counted over empty slots too, so it matches both the picture
    // looked up by Icon and the number stored on save.
    icon->index = static_cast<int>(i);
    menu::SetImage(icon->imageIcon, Icon(icon->index));
    if (icon->button) icon->button->onClick.Subscribe([this, icon] { OnProfileButtonsClick(*icon); });
  }
  if (platform::Button* edit = editButton.get()) edit->onClick.Subscribe([this] { OpenNameKeyboard(); });
  if (platform::Button* save = saveButton.get()) save->onClick.Subscribe([this] { OnSaveButtonClick(); });
  LoadProfileData();
}

// Without the data object the result is an empty sprite, which callers pass on like a picture.
platform::Sprite PlayerProfileHandler::Icon(int index) const {
  return playerDataScriptable ? playerDataScriptable->GetProfileIcon(index) : platform::Sprite{};
}

// Visits the whole list, so an index outside it simply leaves no avatar highlighted.
void PlayerProfileHandler::Highlight(int index) {
  for (std::size_t i = 0; i < playerProfileIcons.size(); ++i) {
    if (playerProfileIcons[i]) menu::SetShown(playerProfileIcons[i]->selectedImage, static_cast<int>(i) == index);
  }
}

void PlayerProfileHandler::ShareProfile(const platform::Sprite& sprite, const std::string& name) {
  if (MatchMakingHandler* card = matchMakingHandler.get()) card->SetProfileIcon(sprite);
  if (LevelMenuHandler* levels = levelMenuHandler.get()) levels->SetUpButtonProfile(sprite, name);
}

void PlayerProfileHandler::LoadProfileData() {
  const auto& store = world().Get<platform::KeyValueStore>();
  const int index = store.GetInt(StringsScript::PlayerProfileIndex, 0);
  const std::string name = store.GetString(StringsScript::PlayerName, kDefaultName);
  Highlight(index);
  selectedSprite = Icon(index);
  menu::SetImage(PlayerProfileImageOnPopup, selectedSprite);
  menu::SetImage(mm_ProfileImage, selectedSprite);
  if (platform::InputField* field = nameInputField.get()) field->SetText(name);
  menu::SetLabel(playerNameText, name);
  ShareProfile(selectedSprite, name);
  iconIndex = index;
}

void PlayerProfileHandler::OnProfileButtonsClick(PlayerProfileIcon& icon) {
  // iconIndex may come straight from the store, so it is checked against the list before use.
  if (iconIndex >= 0 && iconIndex < static_cast<int>(playerProfileIcons.size()) && playerProfileIcons[iconIndex]) {
    menu::SetShown(playerProfileIcons[iconIndex]->selectedImage, false);
  }
  menu::PlayOneShot(_audioSource, _audioClip);
  selectedSprite = Icon(icon.index);
  menu::SetImage(PlayerProfileImageOnPopup, selectedSprite);
  iconIndex = icon.index;
  // Shown after the old highlight was hidden, so clicking the current avatar again leaves it
  // highlighted.
  menu::SetShown(icon.selectedImage, true);
}

void PlayerProfileHandler::OnSaveButtonClick() {
  menu::PlayOneShot(_audioSource, _audioClip);
  if (PopupManager* popups = popupManager.get()) popups->ClosePopup(PopupType::Profile);
  menu::SetImage(mm_ProfileImage, selectedSprite);
  nameString = nameInputField ? nameInputField->text() : std::string();
  menu::SetLabel(playerNameText, nameString);
  ShareProfile(selectedSprite, nameString);
  auto& store = world().Get<platform::KeyValueStore>();
  store.SetInt(StringsScript::PlayerProfileIndex, iconIndex);
  // The name is handed over before the flush, while the index is written to the store directly.
  if (playerDataScriptable) playerDataScriptable->SetPlayerName(nameString);
  store.Flush();
  Highlight(iconIndex);
}

void PlayerProfileHandler::OpenNameKeyboard() {
  platform::InputField* field = nameInputField.get();
  if (!field) return;
  field->Select();
  field->ActivateInputField();
}
