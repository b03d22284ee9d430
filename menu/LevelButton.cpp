/*
 * Presents one level's number, stars, lock and profile, and passes a click to its handler.
 * SetUpButton must store the handler first; until then OnButtonClick does nothing.
 */
#include "menu/LevelButton.h"

#include "menu/LevelMenuHandler.h"
#include "menu/SceneRefs.h"

void LevelButton::Activate(bool clickable) {
  if (platform::Button* b = button.get()) b->SetInteractable(clickable);
  menu::SetShown(lockedIcon, !clickable);
}

void LevelButton::SetUpButton(int index, LevelMenuHandler& handler, int stars) {
  levelIndex = index;
  levelMenuHandler = handler;
  // Indexes count from zero but labels from one, so index 0 reads "1".
  if (platform::Text* text = levelNo.get()) text->SetText(std::to_string(index + 1));
  SetButtonStars(stars);
}

void LevelButton::SetButtonStars(int stars) {
  // Two stars show icons 0 and 1 and hide the rest; zero hides them all.
  for (std::size_t j = 0; j < levelStars.size(); ++j) menu::SetShown(levelStars[j], static_cast<int>(j) < stars);
}

void LevelButton::OnButtonClick() {
  if (LevelMenuHandler* handler = levelMenuHandler.get()) handler->StartGame(*this);
}

void LevelButton::ActiveCurrentLevel(bool active) { menu::SetShown(selectedIcon, active); }

void LevelButton::SetProfile(const platform::Sprite& sprite, const std::string& name) {
  if (platform::Image* image = profileImage.get()) image->SetSprite(sprite);
  if (platform::Text* text = nameText.get()) text->SetText(name);
}
