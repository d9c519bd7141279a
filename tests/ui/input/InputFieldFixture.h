#pragma once

#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/KeyEventQueue.h"
#include "support/EngineTest.h"

namespace NimboTest {

// A scene with a UI event system and a text field of type F (a label of
// 400 x 40 with the default font at size 20), recording the field's
// value-changed and end-edit texts.
template <class F>
class InputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Field");
        Engine::GameObject* text = Engine::GameObject::Create<Engine::RectTransform>("Text");
        text->transform()->SetParent(object->transform(), false);
        static_cast<Engine::RectTransform*>(text->transform())->SetSizeDelta({400, 40});
        label = text->AddComponent<Engine::Text>();
        label->SetFontSize(20);
        field = object->AddComponent<F>();
        field->SetTextComponent(label);
        field->onValueChanged().AddListener([this](const std::string& value) { changes.push_back(value); });
        field->onEndEdit().AddListener([this](const std::string& value) { ends.push_back(value); });
    }

    void Activate() {
        field->ActivateInputField();
        RunFrames(1);
    }
    static Engine::KeyEvent Key(Engine::KeyCode code, char32_t character = 0,
                                Engine::EventModifiers modifiers = Engine::EventModifiers::None) {
        return {Engine::KeyEventType::KeyDown, code, character, modifiers, {}};
    }
    static Engine::KeyEvent Char(char32_t character) { return Key(Engine::KeyCode::None, character); }
    // Queues the events and lets the field take them as the selected object does.
    void Type(std::initializer_list<Engine::KeyEvent> events) {
        for (const Engine::KeyEvent& event : events) Engine::KeyEventQueue::Push(event);
        Engine::BaseEventData data;
        field->OnUpdateSelected(data);
    }

    F* field = nullptr;
    Engine::Text* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

}  // namespace NimboTest
