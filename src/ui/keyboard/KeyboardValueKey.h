#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"

namespace KeyboardModule {

// A key of the in-world keyboard that types a string: Value, or ShiftValue
// while the keyboard is shifted (when it has one). Its label follows the
// shift state. From its first frame on, its button's click calls the
// keyboard with this key (and nothing else). Main thread only.
class KeyboardValueKey : public Engine::MonoBehaviour {
public:
    std::string Value;
    std::string ShiftValue;
    Engine::Ref<Engine::Text> m_Text;

    Engine::Button* button() const { return m_Button.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnShifted(bool shifted);

    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace KeyboardModule
