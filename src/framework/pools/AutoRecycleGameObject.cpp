/*
 * Enabling the object starts a timer whose callback gives the object back to the pool manager, and
 * m_Timer holds the running timer's id, or -1 for none. Enabling again replaces the timer.
 */
#include "framework/pools/AutoRecycleGameObject.h"

#include "engine/core/ComponentTypes.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/tasks/Timer.h"

namespace VadevFramework {

void AutoRecycleGameObject::RegisterType() {
    Engine::ComponentTypes::Register<AutoRecycleGameObject>("AutoRecycleGameObject")
        .Field("m_DelayTime", &AutoRecycleGameObject::m_DelayTime);
}

void AutoRecycleGameObject::OnEnable() {
    CancelTimer();
    m_Timer = Timer::Instance().Post2Scale(
        [this](int) {
            // The id is cleared first: caching the object under an inactive container disables it,
            // and OnDisable then finds -1 and returns.
            CancelTimer();
            GameObjectPoolMgr::Instance().Recycle(gameObject());
        },
        m_DelayTime, 1);
}

void AutoRecycleGameObject::OnDisable() { CancelTimer(); }

void AutoRecycleGameObject::CancelTimer() {
    if (m_Timer == -1) return;
    Timer::Instance().Cancel(m_Timer);
    m_Timer = -1;
}

}  // namespace VadevFramework
