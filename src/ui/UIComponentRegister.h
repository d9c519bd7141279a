#pragma once

namespace VadevFramework {

// Registers every component type of the ui layer with Engine::ComponentTypes
// so that templates make them with their properties (the engine registers the
// UI canvas objects itself): each folder's registrar in turn (widgets, hover,
// text, input, curved, keyboard, threedof, touch, files), each listing its
// types. The ui layer's one file that reaches all its folders. The view
// framework calls it before it makes its first view from a template; start-up
// may call it earlier. Later calls do nothing. Main thread only.
class UIComponentRegister {
public:
    static void RegistAll();
};

}  // namespace VadevFramework
