/*
 * Puts a sprite and a name on the marker, skipping either part that is unset.
 */
#include "menu/LevelSelectionIndicator.h"

void LevelSelectionIndicator::SetProfile(const platform::Sprite& sprite, const std::string& name) {
  if (platform::Image* image = profileImage.get()) image->SetSprite(sprite);
  if (platform::Text* text = nameText.get()) text->SetText(name);
}
