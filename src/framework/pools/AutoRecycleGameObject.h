#pragma once

#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// Gives its object back to the pool manager (by the object's name, which is
// its pool's) m_DelayTime seconds of game time after each time it is
// enabled; disabling it first calls that off. Templates set m_DelayTime
// (1 by default) through the registered type "AutoRecycleGameObject".
// Main thread only.
class AutoRecycleGameObject : public Engine::MonoBehaviour {
public:
    // Makes the type known to templates (Engine::ComponentTypes).
    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CancelTimer();

    float m_DelayTime = 1;
    int m_Timer = -1;
};

}  // namespace VadevFramework
