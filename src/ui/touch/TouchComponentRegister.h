#pragma once

namespace VadevFramework {

// Registers the pointer controls, the hover behaviours, the text widgets,
// the file row and the touch lists and sliders for templates
// (Engine::ComponentTypes), with the settings their templates give. Called
// by UIComponentRegister::RegistAll.
class TouchComponentRegister {
public:
    TouchComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
