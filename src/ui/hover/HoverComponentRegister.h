#pragma once

namespace VadevFramework {

// Registers the tap button and the hover behaviours for templates
// (Engine::ComponentTypes), with the settings their templates give; their
// groups and actions are set by code.
// Called by UIComponentRegister::RegistAll.
class HoverComponentRegister {
public:
    HoverComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
