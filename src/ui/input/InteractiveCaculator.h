#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/GameObject.h"

namespace VadevFramework {

// Whether the pointer should show an object as interactive: not for no
// object; for an object with a selectable control, that control's
// interactable flag; otherwise yes.
class InteractiveCaculator {
public:
    static bool IsInteractive(Engine::GameObject* obj) {
        if (!obj || !obj->IsAlive()) return false;
        if (auto* selectable = obj->GetComponent<Engine::Selectable>()) return selectable->interactable();
        return true;
    }
};

}  // namespace VadevFramework
