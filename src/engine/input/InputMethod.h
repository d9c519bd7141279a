#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/base/EnumReflection.h"

namespace Engine {

// Whether the input method composes text: automatically, always or never.
NIMBO_ENUM(IMECompositionMode, int, Auto, On, Off)

// The input method's state: the text it is composing and has not committed
// yet (empty when none), its composition mode and where it draws its
// candidate window. The host and tests set the composition string. Main
// thread only.
class InputMethod {
public:
    InputMethod() = delete;

    static const std::string& compositionString() { return s_CompositionString; }
    static void SetCompositionString(std::string text) { s_CompositionString = std::move(text); }
    static IMECompositionMode imeCompositionMode() { return s_Mode; }
    static void SetImeCompositionMode(IMECompositionMode mode) { s_Mode = mode; }
    static glm::vec2 compositionCursorPos() { return s_CursorPos; }
    static void SetCompositionCursorPos(glm::vec2 position) { s_CursorPos = position; }
    static void Reset() {
        s_CompositionString.clear();
        s_Mode = IMECompositionMode::Auto;
        s_CursorPos = glm::vec2(0.0f);
    }

private:
    static inline std::string s_CompositionString;
    static inline IMECompositionMode s_Mode = IMECompositionMode::Auto;
    static inline glm::vec2 s_CursorPos{0.0f};
};

}  // namespace Engine
