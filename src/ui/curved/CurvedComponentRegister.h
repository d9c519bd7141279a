#pragma once

namespace VadevFramework {

// Registers the curved canvas (its controller, the mesh bend, its raycaster
// and the scene set-ups) for templates (Engine::ComponentTypes), with the
// settings their templates give.
// Called by UIComponentRegister::RegistAll.
class CurvedComponentRegister {
public:
    CurvedComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
