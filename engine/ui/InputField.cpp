/*
 * Edits a line of UTF-8 text while the field has focus. Selection starts and ends the focus,
 * Update feeds the typed characters to Consume, and ShowText brings label and placeholder in line
 * with text_. Limits count characters, not bytes.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/runtime/World.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte letter counts once.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int CountCharacters(std::string_view s) {
  int n = 0;
  for (char byte : s) n += StartsCharacter(byte);
  return n;
}

// The first `limit` characters of `s` (all of it when limit is 0).
std::string_view Truncate(std::string_view s, int limit) {
  if (limit <= 0) return s;
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // The cut falls where the first surplus character starts, so no character is split.
    if (StartsCharacter(s[i]) && n++ == limit) return s.substr(0, i);
  }
  return s;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string_view kept = Truncate(text, characterLimit_);
  if (kept == text_) return;
  text_.assign(kept);
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // The copy keeps the view passed to SetText from pointing into text_ while that is being
  // assigned.
  SetText(std::string(text_));
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  if (Input* input = world().TryGet<Input>()) input->SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit, so a listener that deactivates the field again does not end the edit
  // twice.
  focused_ = false;
  if (Input* input = world().TryGet<Input>()) input->SetTextInputActive(false);
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  const Input* input = world().TryGet<Input>();
  if (!input || input->inputString().empty()) return;
  const std::size_t before = text_.size();
  const bool stillEditing = Consume(input->inputString());
  if (text_.size() != before) {
    ShowText();
    onValueChanged.Invoke(text_);
  }
  if (!stillEditing) DeactivateInputField();
}

// Applies typed characters to text_ in order. Returns false at a line break, which ends the edit
// and drops whatever was typed after it.
bool InputField::Consume(std::string_view typed) {
  int count = CountCharacters(text_);
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t end = i + 1;
    while (end < typed.size() && !StartsCharacter(typed[end])) ++end;
    const std::string_view character = typed.substr(i, end - i);
    i = end;
    if (character == "\n" || character == "\r") return false;
    if (character == "\b") {
      if (text_.empty()) continue;
      // Steps back over continuation bytes so that a backspace removes a whole character.
      std::size_t last = text_.size() - 1;
      while (last > 0 && !StartsCharacter(text_[last])) --last;
      text_.erase(last);
      --count;
      continue;
    }
    if (static_cast<unsigned char>(character[0]) < 0x20) continue;  // other control keys
    // Skips instead of stopping, because a later backspace or line break in the same input still
    // counts.
    if (characterLimit_ > 0 && count >= characterLimit_) continue;
    text_.append(character);
    ++count;
  }
  return true;
}

void InputField::ShowText() {
  if (Text* label = textComponent.get()) label->SetText(text_);
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::OnDisable() {
  // Ends the edit first, so listeners get onEndEdit and text input is switched off.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace platform
