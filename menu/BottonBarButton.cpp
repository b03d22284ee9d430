/*
 * Keeps a tab's screen, title, highlight and icon clip in step with whether it is pressed. Start
 * gives an interactable Home tab its active look, and PressedState handles later switches, using
 * wasActive to remember the previous state.
 */
#include "menu/BottonBarButton.h"

#include "core/StringsScript.h"
#include "menu/SceneRefs.h"

namespace {
void EnableImage(const platform::Ref<platform::Image>& image, bool enabled) {
  if (platform::Image* i = image.get()) i->SetEnabled(enabled);
}
}  // namespace

void BottonBarButton::Start() {
  if (platform::Button* b = button.get()) b->SetInteractable(isInteractable);
  if (!isInteractable || type != BottomButtonActionType::Home) {
    EnableImage(SelectedImage, false);
    return;
  }
  EnableImage(SelectedImage, true);
  menu::PlayClip(_animation, StringsScript::BottomBarActive);
  menu::SetShown(titleText, true);
  wasActive = true;
}

void BottonBarButton::PressedState(bool pressed) {
  menu::SetShown(gameScreen, pressed);
  // Only a tab that was active plays the closing clip, so wasActive must be read before it is
  // overwritten.
  if (wasActive) menu::PlayClip(_animation, StringsScript::BottomBarInActive);
  wasActive = pressed;
  menu::SetShown(titleText, pressed);
  EnableImage(SelectedImage, pressed);
  if (pressed) menu::PlayClip(_animation, StringsScript::BottomBarActive);
}
