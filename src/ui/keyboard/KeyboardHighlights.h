#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"

namespace KeyboardModule {

class Keyboard;

// The small state displays of the keyboard's template, each checked every
// frame while the keyboard is shown. Main thread only.

// The symbol pages: the page-back button takes input exactly while the
// keyboard is shifted, the page-forward button exactly while it is not (the
// shift state is the symbol page).
class SymbolKeyboard : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Button> m_PageBck;
    Engine::Ref<Engine::Button> m_PageFwd;

protected:
    void Update() override;
};

// Greys a key's label and image while the nearest button on its object or
// above does not take input; each part may be absent.
class SymbolDisableHighlight : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Text> m_TextField;
    Engine::Ref<Engine::Image> m_ImageField;
    Engine::Color m_DisabledColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color m_StartingColor = Engine::Color::white();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Button> m_Button;
};

// Lights the caps-lock key's highlight while caps lock is on.
class CapsLockHighlight : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Image> m_Highlight;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Keyboard> m_Keyboard;
};

}  // namespace KeyboardModule
