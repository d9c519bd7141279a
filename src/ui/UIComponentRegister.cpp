/*
 * Registers the component types of all the UI modules by calling each module's own register once
 * per process, however often RegistAll is called.
 */
#include "ui/UIComponentRegister.h"

#include "ui/curved/CurvedComponentRegister.h"
#include "ui/files/FilesComponentRegister.h"
#include "ui/hover/HoverComponentRegister.h"
#include "ui/input/InputComponentRegister.h"
#include "ui/keyboard/KeyboardComponentRegister.h"
#include "ui/text/TextComponentRegister.h"
#include "ui/threedof/ThreeDofComponentRegister.h"
#include "ui/touch/TouchComponentRegister.h"
#include "ui/widgets/WidgetComponentRegister.h"

namespace VadevFramework {

void UIComponentRegister::RegistAll() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls, so a nested RegistAll returns at once. It also means that a run ended
    // by an exception is not repeated by a later call.
    registered = true;

    WidgetComponentRegister::RegistAll();
    HoverComponentRegister::RegistAll();
    TextComponentRegister::RegistAll();
    InputComponentRegister::RegistAll();
    CurvedComponentRegister::RegistAll();
    KeyboardModule::KeyboardComponentRegister::RegistAll();
    ThreeDofComponentRegister::RegistAll();
    TouchComponentRegister::RegistAll();
    FilesComponentRegister::RegistAll();
}

}  // namespace VadevFramework
