#pragma once

namespace KeyboardModule {

// Registers the text fields and the in-world keyboard's components for
// templates (Engine::ComponentTypes), with the properties the keyboard's
// template sets. Called by UIComponentRegister::RegistAll.
class KeyboardComponentRegister {
public:
    KeyboardComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace KeyboardModule
