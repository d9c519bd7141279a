#pragma once

#include <memory>

#include "framework/core/MonoSingleton.h"
#include "ui/input/IInputter.h"

namespace VadevFramework {

// The shell's single-key input: one inputter whose one monitor makes the
// Escape key the back key (Android event BackBtnDown, sent once when
// Escape is released). Initialized once by the start-up; the module's
// object then survives scene loads, and after every frame's updates
// (LateUpdate) the inputter runs. Main thread only.
class KeycodeInputModule : public MonoSingleton<KeycodeInputModule> {
public:
    KeycodeInputModule() = default;

    void Initialized();
    IInputter* keyboardInputter() const { return m_KeyboardInputter.get(); }

protected:
    void LateUpdate() override;

private:
    static void OnClickEsc();

    std::unique_ptr<IInputter> m_KeyboardInputter;
};

}  // namespace VadevFramework
