#pragma once

namespace VadevFramework {

// Registers the camera follower and the touch lists and sliders for
// templates (Engine::ComponentTypes), with the settings their templates
// give. Called by UIComponentRegister::RegistAll.
class TouchComponentRegister {
public:
    TouchComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
