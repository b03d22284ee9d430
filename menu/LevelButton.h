// One numbered level of the classic map: playable or locked, with the stars of its last win. The
// map's handler sends the button's clicks to OnButtonClick; SetUpButton links the handler.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelMenuHandler;

class LevelButton final : public platform::Component {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> lockedIcon;
  platform::Ref<platform::GameObject> selectedIcon;
  platform::Ref<platform::Text> levelNo;
  std::vector<platform::Ref<platform::GameObject>> levelStars;
  int levelIndex = -1;
  platform::Ref<platform::Image> profileImage;
  platform::Ref<platform::Text> nameText;
  platform::Ref<LevelMenuHandler> levelMenuHandler;

  // Playable (and the lock hidden) exactly when `clickable`.
  void Activate(bool clickable);
  void SetUpButton(int index, LevelMenuHandler& handler, int stars);
  void SetButtonStars(int stars);
  void OnButtonClick();
  void ActiveCurrentLevel(bool active);
  void SetProfile(const platform::Sprite& sprite, const std::string& name);
};
