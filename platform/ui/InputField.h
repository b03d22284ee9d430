// A one-line text field. Pressing it (while interactable) selects and focuses it; while focused
// it takes the text typed each frame: characters are appended up to characterLimit (counted in
// characters, 0 for no limit), a backspace removes the last one, Return ends the edit. Losing the
// selection (a press elsewhere) also ends the edit. The text shows in textComponent, and the
// placeholder graphic shows while the text is empty.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField final : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; raises onValueChanged when the text changes.
  void SetText(std::string_view text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  // Focuses the field (asking the input system for text input), if it is interactable.
  void ActivateInputField();
  // Ends the edit: raises onEndEdit.
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;

 private:
  // Returns false when a Return ended the edit.
  bool Consume(std::string_view typed);
  void ShowText();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace platform
