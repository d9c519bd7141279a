#pragma once

#include "engine/base/LifetimeToken.h"
#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// Completes its step [0] seconds of scaled time after it starts (a one-shot
// Timer::Post2Scale); finishing cancels the pending timer. A timer that
// outlives the command falls silent.
class DelayCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "DelayCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    float Delay() const { return m_DelayTime; }

private:
    void CancelTimer();

    int m_TimerID = -1;
    float m_DelayTime = 0;
    Engine::LifetimeToken m_Token;
};

}  // namespace Nimbo
