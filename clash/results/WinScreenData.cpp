/*
 * Fills one result card in two independent steps, the pictures by side and the name with its marks
 * by outcome. Widgets left unset in the scene are skipped.
 */
#include "clash/results/WinScreenData.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetSprite(const platform::Ref<platform::Image>& image, const platform::Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

// Sets all three marks, not only the ones to show, so the outcome is right whatever state the
// scene left them in.
void WinScreenData::SetUpWinData(const std::string& name) {
  Show(winIcon, true);
  Show(looseIcon, false);
  Show(crownIcon, true);
  if (playerTitleText) playerTitleText->SetText(name);
}

void WinScreenData::SetUpLooseData(const std::string& name) {
  Show(looseIcon, true);
  Show(winIcon, false);
  Show(crownIcon, false);
  if (playerTitleText) playerTitleText->SetText(name);
}

void WinScreenData::SetUpPlayerData(const platform::Sprite& avatar, const platform::Sprite& profileImage) {
  SetSprite(PlayerAvatarImage, avatar);
  SetSprite(playerProfileImage, profileImage);
}
