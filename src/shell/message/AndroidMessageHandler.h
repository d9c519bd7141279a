#pragma once

#include "framework/core/MonoSingleton.h"

namespace Nimbo {

// Connects the Android side's messages to the message rule: Initialized
// hands MessageEnumRule::Match to the Android gateway as the callback of
// every incoming message, once. Its scene object survives scene loads.
// Main thread only.
class AndroidMessageHandler : public VadevFramework::MonoSingleton<AndroidMessageHandler> {
public:
    void Initialized();

protected:
    void Awake() override;

private:
    bool m_Init = false;
};

}  // namespace Nimbo
