/*
 * Exercises a text field that leaves editing to a keyboard behind an interface. A press sets the
 * position, a tap sends the field's text and a character index to the handler, and replies come
 * back through the registered action to change the text, move the drawn caret or end the session.
 * A fake handler records the requests and lets the tests send the replies. Indexes exist in two
 * forms, one into the whole text and one into the part the label shows, and the field has to
 * convert between them.
 */
#include "ui/keyboard/TouchInputField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "framework/core/Container.h"
#include "support/EngineTest.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {
namespace {

// Records what the field asks and lets the test reply as a keyboard would.
class FakeKeyboardHandler : public IKeyboardHandler {
public:
    void ShowKeyboard(const std::string& msg, int index) override {
        shown.push_back(msg + "@" + std::to_string(index));
    }
    void Register(KeyboardAction a) override {
        ++registrations;
        action = std::move(a);
    }
    void UnRegister() override {
        ++unregistrations;
        action = nullptr;
    }
    void Reply(const std::string& msg, int index, bool flag, bool complete) {
        // The call goes through a copy because the field may unregister while it handles the
        // reply; that clears the member, which would destroy the function while it runs. After
        // unregistering, a reply reaches nobody.
        if (KeyboardAction copy = action) copy(msg, index, flag, complete);
    }

    std::vector<std::string> shown;
    KeyboardAction action;
    int registrations = 0;
    int unregistrations = 0;
};

// A field 200 wide and 40 high at the origin, its label at size 20 (an 'a'
// is letter() wide, from the font), its caret a child object.
class TouchInputFieldTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test keeps the same shared instance that the container gives out, so it can read the
        // requests and send replies.
        Container::RegistSingleton<IKeyboardHandler, FakeKeyboardHandler>(handler);
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Field");
        static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({200, 40});
        Engine::GameObject* labelObject = Engine::GameObject::Create<Engine::RectTransform>("Label");
        labelObject->transform()->SetParent(object->transform(), false);
        label = labelObject->AddComponent<Engine::Text>();
        label->SetFontSize(20);
        cursor = Engine::GameObject::Create<Engine::RectTransform>("Cursor");
        cursor->transform()->SetParent(object->transform(), false);
        cursor->SetActive(false);
        input = object->AddComponent<SystemInputField>();
        input->SetTextComponent(label);
        field = object->AddComponent<TouchInputField>();
        field->m_InputField = Engine::Ref<SystemInputField>(input);
        field->m_TextComp = Engine::Ref<Engine::Text>(label);
        field->m_Cursor = Engine::Ref<Engine::GameObject>(cursor);
        field->SetCompleteAction([this](const std::string& text) { completed.push_back(text); });
    }

    // Sets the place of the press and nothing more; the keyboard is asked for by the tap that
    // follows.
    void PressAt(float x) {
        Engine::PointerEventData press;
        press.pointerCurrentRaycast.worldPosition = {x, 0, 0};
        field->OnPointerDown(press);
    }
    // Asks the font for the width at the label's size and style, so that the expected positions do
    // not depend on one font's numbers.
    float letter() const {
        Engine::CharacterInfo info;
        EXPECT_TRUE(label->font()->GetCharacterInfo('a', info, 20, Engine::FontStyle::Normal));
        return info.advance;
    }
    glm::vec2 CursorAt() const { return static_cast<Engine::RectTransform*>(cursor->transform())->anchoredPosition(); }

    std::shared_ptr<FakeKeyboardHandler> handler = std::make_shared<FakeKeyboardHandler>();
    Engine::Text* label = nullptr;
    Engine::GameObject* cursor = nullptr;
    SystemInputField* input = nullptr;
    TouchInputField* field = nullptr;
    std::vector<std::string> completed;
};

TEST_F(TouchInputFieldTest, ATapWithAnEmptyLabelSendsIndexZeroAndDrawsTheCaretAtTheOffset) {
    field->OnTap();
    // The text before the @ is empty and the index after it is 0.
    EXPECT_EQ(handler->shown, std::vector<std::string>{"@0"});
    EXPECT_EQ(CursorAt(), glm::vec2(30, -20));
    EXPECT_TRUE(cursor->activeSelf());
    field->OnTap();
    EXPECT_EQ(handler->shown.size(), 2u);
    EXPECT_EQ(handler->registrations, 1) << "a further tap shows the keyboard again without registering twice";
}

TEST_F(TouchInputFieldTest, TheIndexCountsFromTheLeftEdgeAndTheCaretFromTheOrigin) {
    input->SetText("aaaa");
    // The field is 200 wide and centred on the origin, so its left edge is at -100 and -45 lies 55
    // to the right of it. Less the offset of 30, 25 remain.
    PressAt(-45);  // 55 from the left edge: past the offset and two letters
    // Both checks guard the example against another font: two letters must fit into the 25 and a
    // third must not, or index 2 would be the wrong answer.
    ASSERT_LE(2 * letter(), 25);
    ASSERT_GT(3 * letter(), 25);
    field->OnTap();
    EXPECT_EQ(handler->shown, std::vector<std::string>{"aaaa@2"});
    EXPECT_FLOAT_EQ(CursorAt().x, letter() + 30);
    EXPECT_EQ(CursorAt().y, -20);
    // Index 99 is held to the five characters of the new text, so the caret stands after the last
    // one.
    handler->Reply("aaaaa", 99, true, false);
    EXPECT_EQ(input->text(), "aaaaa");
    EXPECT_NEAR(CursorAt().x, 5 * letter() + 30, 1e-4) << "an index past the text puts the caret after it";
}

TEST_F(TouchInputFieldTest, TheKeyboardGetsTheFieldsOwnTextNotWhatTheLabelShows) {
    input->SetContentType(ContentType::Password);
    input->SetText("secret");
    ASSERT_EQ(label->text(), "******");
    field->OnTap();
    EXPECT_EQ(handler->shown, std::vector<std::string>{"secret@6"}) << "a password goes out unmasked";

    input->SetContentType(ContentType::Standard);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    // The alphabet is wider than the field, so the label holds just a part of it. The keyboard
    // must still get the whole string, since its reply replaces the field's text.
    input->SetText(alphabet);
    ASSERT_LT(label->text().size(), alphabet.size()) << "the label shows part of a long text";
    PressAt(-45);  // two letters past the offset
    field->OnTap();
    EXPECT_EQ(handler->shown.back(), alphabet + "@2");

    // The field goes into edit so that its label follows the caret to the end of the text. That
    // makes the first drawn character differ from the first character of the text.
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    input->ActivateInputField();
    RunFrames(1);
    input->SetText(alphabet + "!");  // in edit the label shows the end, around the caret
    const int start = input->drawStart();
    // With a start of 0 both kinds of index would agree and the conversion would go untested.
    ASSERT_GT(start, 0);
    const int onLabel = field->GetCursonSelectIndex();
    field->OnTap();
    // Going out, the start is added: if the label began at character 10 and the press fell on its
    // index 2, the keyboard would get 12.
    EXPECT_EQ(handler->shown.back(), alphabet + "!@" + std::to_string(start + onLabel));
    // Coming back, the start is taken off again, so start + 3 draws the caret at index 3 of the
    // label.
    handler->Reply(alphabet + "!", start + 3, true, false);
    EXPECT_EQ(input->text(), alphabet + "!");
    EXPECT_EQ(CursorAt(), glm::vec2(field->SetCursonByIndex(3) + 30, -20))
        << "the caret stands after the label's third character";
}

TEST_F(TouchInputFieldTest, AClosedKeyboardReleasesTheFieldAndALaterCompletionIsIgnored) {
    field->OnTap();
    // A reply with the flag off still delivers its text before the session ends. The field
    // unregisters, so the later completion neither calls the action nor changes "ab".
    handler->Reply("ab", 2, false, false);
    EXPECT_FALSE(field->showKeyBoard());
    EXPECT_FALSE(cursor->activeSelf());
    EXPECT_EQ(handler->unregistrations, 1);
    handler->Reply("abc", 3, false, true);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(input->text(), "ab");
}

TEST_F(TouchInputFieldTest, CompletionCallsTheActionOnceAndLeavesTheFieldIdle) {
    field->OnTap();
    // Completion ends the session even though the flag still says shown, and a repeated completion
    // must not call the action twice.
    handler->Reply("done", 4, true, true);
    EXPECT_EQ(completed, std::vector<std::string>{"done"});
    EXPECT_FALSE(field->showKeyBoard());
    EXPECT_FALSE(cursor->activeSelf());
    handler->Reply("done", 4, true, true);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TouchInputFieldTest, TheTouchPadTapReachesTheFieldOnlyWhileThePointerIsOnIt) {
    Engine::PointerEventData data;
    field->OnPointerEnter(data);
    // The tap is one event shared by the whole program, so a field may listen to it just while the
    // pointer is over it.
    TouchEventController::Instance().OnSimpleTap.Invoke();
    EXPECT_EQ(handler->shown.size(), 1u);
    field->OnPointerExit(data);
    TouchEventController::Instance().OnSimpleTap.Invoke();
    EXPECT_EQ(handler->shown.size(), 1u);

    field->OnPointerEnter(data);
    // Disabled with the pointer still inside and no exit event sent, the field has to let go of
    // the tap and the keyboard by itself.
    field->gameObject()->SetActive(false);
    EXPECT_EQ(handler->unregistrations, 1);
    TouchEventController::Instance().OnSimpleTap.Invoke();
    EXPECT_EQ(handler->shown.size(), 1u) << "a disabled field leaves the tap";
}

}  // namespace
}  // namespace VadevFramework
