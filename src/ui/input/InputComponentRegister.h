#pragma once

namespace VadevFramework {

// Registers the pointer's canvas raycasters and the text cursor for templates
// (Engine::ComponentTypes), with the settings their templates give.
// Called by UIComponentRegister::RegistAll.
class InputComponentRegister {
public:
    InputComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
