#pragma once

#include "engine/core/MonoBehaviour.h"
#include "ui/input/IInputKeyHandler.h"

namespace VadevFramework {

// A press and release source that is registered with InputManager exactly
// while it is enabled and active. Main thread only.
class BaseInputKeyHandler : public Engine::MonoBehaviour, public IInputKeyHandler {
protected:
    BaseInputKeyHandler() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VadevFramework
