#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/canvas/Button.h"
#include "engine/core/MonoBehaviour.h"

namespace KeyboardModule {

// What a function key does (KeyboardKeyFunc::Function).
NIMBO_ENUM(Function, int, Enter = 0, Tab = 1, ABC = 2, Symbol = 3, Previous = 4, Next = 5, Close = 6, Dictate = 7,
           Shift = 8, CapsLock = 9, Space = 10, Backspace = 11, Numeric = 12, UNDEFINED = 13)

// A key of the in-world keyboard that performs a function (enter, shift,
// backspace, a layout change ...). From its first frame on, its button's
// click calls the keyboard with this key (and nothing else). Main thread
// only.
class KeyboardKeyFunc : public Engine::MonoBehaviour {
public:
    using Function = KeyboardModule::Function;

    Function m_ButtonFunction = Function::UNDEFINED;

    Engine::Button* button() const { return m_Button.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace KeyboardModule
