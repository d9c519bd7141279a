#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/android/AndroidSide.h"
#include "support/EngineTest.h"

namespace NimboTest {

// Records every Android event on the bus as "Name" or "Name(p1,p2)".
class AndroidEventRecorder {
public:
    AndroidEventRecorder();
    ~AndroidEventRecorder();

    std::vector<std::string> events;

private:
    void OnEvent(int key, const Engine::ObjectArray& param);
    VadevFramework::EventRegisterHelper m_Helper;
};

// A started shell connected to a started simulated Android side: each test
// starts with a fresh engine, side, gateway state, player preferences and
// analytics recorder, and runs AppEntry::Initialize as start-up does.
class AndroidShellTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends the text from the side's Java thread, waits until it is queued
    // on the main thread and runs one frame, in which it is dispatched.
    void Deliver(const std::string& json);
    // The outgoing texts since the last call.
    std::vector<std::string> TakeSentTexts();

    Platform::AndroidSide m_Side;
    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Analytics;
    size_t m_SentSeen = 0;
};

// Resets every static gateway and global the Android tests touch.
void ResetAndroidGateways();

}  // namespace NimboTest
