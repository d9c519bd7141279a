#pragma once

#include "engine/core/MonoBehaviour.h"
#include "ui/input/IPointer.h"

namespace VadevFramework {

// The base of the pointer visuals: subscribed to the five notices of
// SuperPointerListener exactly while it is enabled and active. Subclasses
// that override OnEnable or OnDisable call these first. Main thread only.
class BasePointer : public Engine::MonoBehaviour, public IPointer {
public:
    virtual void SetDisplayActive(bool active) = 0;
    virtual void SetDotActive(bool active) = 0;
    virtual void SetRayActive(bool active) = 0;

protected:
    BasePointer() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VadevFramework
