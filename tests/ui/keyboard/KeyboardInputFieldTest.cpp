/*
 * Tests an input field that is edited through the on-screen keyboard. A click opens the keyboard
 * and copies the field's text, limit and input type to the keyboard's own line; keys change that
 * line, and the changes are mirrored back to the field. Closing ends the mirroring and resets the
 * borrowed settings. In these tests input is the field in the scene, and field is the keyboard's
 * line from the base fixture.
 */
#include "ui/keyboard/KeyboardInputField.h"

#include <gtest/gtest.h>

#include "KeyboardScene.h"
#include "engine/canvas/RectTransform.h"

namespace KeyboardModule {
namespace {

class KeyboardInputFieldTest : public NimboTest::KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Name");
        Engine::GameObject* labelObject = Engine::GameObject::Create<Engine::RectTransform>("Text");
        labelObject->transform()->SetParent(object->transform(), false);
        input = object->AddComponent<KeyboardInputField>();
        input->SetTextComponent(labelObject->AddComponent<Engine::Text>());
        // Collects the text of each finished edit, so tests can check both its content and that it
        // ended just once.
        input->onEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
        input->OnEnterButtonClick.AddListener([this] { ++enters; });
    }
    void Click() {
        Engine::PointerEventData click;
        input->OnPointerClick(click);
        RunFrames(2);  // the field and the keyboard's line activate, then settle as selected
    }

    KeyboardInputField* input = nullptr;
    std::vector<std::string> ended;
    int enters = 0;
};

TEST_F(KeyboardInputFieldTest, AClickOpensTheKeyboardWithTheFieldsTextAndLayoutAndMirrorsTyping) {
    input->SetText("ab");
    // The layout decides which keys are shown, so it is set before the click and has to match the
    // key paths pressed later.
    input->KeyboardLayout = LayoutType::Alpha;
    Click();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(input->isFocused());
    Press("AlphaKeyboard/c");
    EXPECT_EQ(input->text(), "abc");
    // Enter raises its own notice, ends the edit with "abc" and closes the keyboard.
    Press("AlphaKeyboard/Enter");
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    EXPECT_EQ(input->text(), "abc") << "the keyboard's clear at its close is no longer mirrored";
}

TEST_F(KeyboardInputFieldTest, TheCharacterLimitHoldsUntilTheKeyboardCloses) {
    input->SetCharacterLimit(10);
    input->SetText("123456789");
    input->KeyboardLayout = LayoutType::Numeric;
    Click();
    EXPECT_TRUE(Shown("NumericKeyboard"));
    // Nine characters are already there and the limit is 10, so the 1 still fits and the 2 is
    // refused on both sides.
    Press("NumericKeyboard/1");
    Press("NumericKeyboard/2");
    EXPECT_EQ(field->text(), "1234567891");
    EXPECT_EQ(input->text(), "1234567891");
    keyboard->Close();
    // The limit belongs to the clicked field; left in place it would also cut the text of the next
    // one.
    EXPECT_EQ(field->characterLimit(), 0);
}

TEST_F(KeyboardInputFieldTest, APasswordStaysMaskedOnTheKeyboardUntilItCloses) {
    input->SetContentType(VadevFramework::ContentType::Password);
    input->KeyboardLayout = LayoutType::Alpha;
    Click();
    EXPECT_EQ(field->inputType(), VadevFramework::InputType::Password);
    Press("AlphaKeyboard/x");
    EXPECT_EQ(field->text(), "x");
    // The line holds the real "x", which the field needs, while its label shows a mask.
    EXPECT_EQ(field->textComponent()->text(), "*");
    keyboard->Close();
    EXPECT_EQ(field->inputType(), VadevFramework::InputType::Standard);
}

TEST_F(KeyboardInputFieldTest, LosingThePointerFocusToAKeyKeepsTheEditAndToAnythingElseEndsIt) {
    Click();
    Engine::PointerEventData toKey;
    // Pressing a key takes the pointer focus from the field. The object under the pointer tells
    // this case apart: a key keeps the edit open, while no object at all ends it and hides the
    // keyboard.
    toKey.pointerCurrentRaycast.gameObject = Engine::Ref<Engine::GameObject>(Object("AlphaKeyboard/q"));
    input->OnUnFocus(&toKey);
    EXPECT_TRUE(input->isFocused());
    EXPECT_TRUE(root->activeSelf());
    Engine::PointerEventData toNothing;
    input->OnUnFocus(&toNothing);
    EXPECT_FALSE(input->isFocused());
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(KeyboardInputFieldTest, ASecondFieldTakesTheKeyboardFromTheFirst) {
    Click();
    Engine::GameObject* other = Engine::GameObject::Create<Engine::RectTransform>("Other");
    Engine::GameObject* labelObject = Engine::GameObject::Create<Engine::RectTransform>("Text");
    labelObject->transform()->SetParent(other->transform(), false);
    auto* second = other->AddComponent<KeyboardInputField>();
    second->SetTextComponent(labelObject->AddComponent<Engine::Text>());
    second->KeyboardLayout = LayoutType::Alpha;
    Engine::PointerEventData click;
    second->OnPointerClick(click);
    // Checked before any frame runs: the click on the second field ends the first field's edit at
    // once.
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended.size(), 1u);
    RunFrames(2);
    // Checked again after the frames, since activation is delayed and must not give the first
    // field its focus back.
    EXPECT_FALSE(input->isFocused());
    EXPECT_TRUE(second->isFocused());
    Press("AlphaKeyboard/z");
    EXPECT_EQ(second->text(), "z");
    // Typing reaches the second field alone, so the first one's mirroring has ended.
    EXPECT_EQ(input->text(), "");
}

}  // namespace
}  // namespace KeyboardModule
