#pragma once

#include <functional>
#include <string>

namespace VadevFramework {

// What a keyboard reports to the text field that opened it: the whole
// current text, the caret index in it (in code points), whether the
// keyboard is still shown (false: it was closed) and whether the wearer
// finished the input.
using KeyboardAction = std::function<void(const std::string& msg, int index, bool flag, bool complete)>;

// Shows a keyboard for one text field and calls the field back on every
// change until the field unregisters. The terminal registration picks the
// variant (the phone's keyboard or the in-world one) and makes a new
// handler for every resolution, so each field has its own. Main thread only.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;

    // Shows a keyboard holding `msg` with the caret at `index`.
    virtual void ShowKeyboard(const std::string& msg, int index) = 0;
    // Starts reporting to `action`.
    virtual void Register(KeyboardAction action) = 0;
    // Stops reporting and forgets the callback.
    virtual void UnRegister() = 0;
};

}  // namespace VadevFramework
