#pragma once

namespace VadevFramework {

// Registers the pointer controls on "LaserBeam" (TouchRotate, RayRotate,
// ThreeDofRotate) and the canvas root recentre for templates
// (Engine::ComponentTypes), with the settings their templates give.
// Called by UIComponentRegister::RegistAll.
class ThreeDofComponentRegister {
public:
    ThreeDofComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
