// An input field focused by a press, taking typed text within its character limit, and ending
// its edit on Return or on a press elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using namespace uitest;

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    Image& image = ui.Box("name", ui.canvas, {0, 0}, {600, 100});
    field = &image.gameObject().AddComponent<InputField>();
    RectTransform& box = image.rectTransform();
    label = &ui.Element("label", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
    hint = &ui.Element("hint", box, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject().AddComponent<Text>();
    hint->SetText("Enter name");
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.Subscribe([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Subscribe([this](const std::string& s) { ends.push_back(s); });
    ui.Frame();
  }

  void Type(const std::string& text) {
    ui.script.Type(text);
    ui.Frame();
  }

  // Before the world: the field ends its edit when the world tears it down.
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  UiWorld ui;
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());

  ui.Tap(ui.Centre());
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(ui.script.textInputActive());
  EXPECT_EQ(ui.ui.events.currentSelectedGameObject(), &field->gameObject());
  Type("Robin");
  EXPECT_EQ(field->text(), "Robin");
  EXPECT_EQ(label->text(), "Robin");
  EXPECT_FALSE(hint->enabled());
  Type("\b\bx");
  EXPECT_EQ(field->text(), "Robx");
  EXPECT_EQ(changes, (std::vector<std::string>{"Robin", "Robx"}));

  Type("\n");
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(ui.script.textInputActive());
  EXPECT_EQ(ends, (std::vector<std::string>{"Robx"}));
  Type("more");
  EXPECT_EQ(field->text(), "Robx");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->SetText("Archer");
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->text(), "Arc");
  ui.Tap(ui.Centre());
  Type("hery");
  EXPECT_EQ(field->text(), "Arc");
  Type("\b\xC3\xA9\xC3\xA9");  // backspace, then two e-acute of two bytes each
  EXPECT_EQ(field->text(), "Ar\xC3\xA9");
  Type("\b\b\b\b");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
  ui.Tap(ui.Centre());
  Type("Ann");
  ui.Tap(ui.Centre() + Vec2(0, 500));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ui.ui.events.currentSelectedGameObject(), nullptr);
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));

  // Not interactable: a press does not focus it.
  field->SetInteractable(false);
  ui.Tap(ui.Centre());
  EXPECT_FALSE(field->isFocused());

  // Code can focus it as the profile's edit button does.
  field->SetInteractable(true);
  field->Select();
  EXPECT_TRUE(field->isFocused());
}

}  // namespace
