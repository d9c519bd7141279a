#pragma once

#include "engine/core/MonoBehaviour.h"
#include "ui/input/ICustomRay.h"

namespace VadevFramework {

// A ray source along its own object's forward axis, from its position.
// Registered with RayManager while enabled and active. Main thread only.
class MonoForwardRay : public Engine::MonoBehaviour, public ICustomRay {
public:
    MonoForwardRay() = default;

    int Priority() const override { return m_Priority; }
    // A changed value re-sorts the registry when the source is enabled and active.
    void SetPriority(int priority);
    Engine::Ray Ray() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Transform* m_Trans = nullptr;
    Engine::Ray m_CacheRay;
    int m_Priority = 0;
};

}  // namespace VadevFramework
