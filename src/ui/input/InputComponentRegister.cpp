/*
 * Makes the component types known to ComponentTypes by name; the raycasters expose no fields here,
 * while the cursor exposes its timing, size and colours.
 */
#include "ui/input/InputComponentRegister.h"

#include "engine/base/JsonColor.h"
#include "engine/base/JsonGlm.h"
#include "engine/core/ComponentTypes.h"
#include "ui/input/InputCursor.h"
#include "ui/input/MobileGraphicRaycaster.h"
#include "ui/input/SuperGraphicRaycaster.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void InputComponentRegister::RegistAll() {
    ComponentTypes::Register<SuperGraphicRaycaster>("SuperGraphicRaycaster");
    ComponentTypes::Register<MobileGraphicRaycaster>("MobileGraphicRaycaster");
    // The strings are independent of the C++ names, so renaming a member leaves its template key
    // unchanged.
    ComponentTypes::Register<InputCursor>("InputCursor")
        .Field("cycleTime", &InputCursor::cycleTime)
        .Field("size", &InputCursor::size)
        .Field("oriColor", &InputCursor::oriColor)
        .Field("newColor", &InputCursor::newColor);
}

}  // namespace VadevFramework
