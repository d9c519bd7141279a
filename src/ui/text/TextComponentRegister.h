#pragma once

namespace VadevFramework {

// Registers the text widgets (LimitText, the LEDText marquee) for templates
// (Engine::ComponentTypes), with the settings their templates give.
// Called by UIComponentRegister::RegistAll.
class TextComponentRegister {
public:
    TextComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
