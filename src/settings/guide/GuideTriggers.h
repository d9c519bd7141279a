#pragma once

#include <string>

#include "framework/events/EventRegisterHelper.h"
#include "settings/guide/ITrigger.h"

namespace Nimbo {

// Always ready; reports so at once when started with a listener.
class EmptyTrigger : public VadevFramework::ITrigger {
public:
    static constexpr const char* kTypeName = "EmptyTrigger";
    bool isReady() const override { return true; }
    void SetParam(const Engine::ObjectArray&) override {}
    void Start(Listener listener) override;
    void Stop() override {}
};

// Ready while the device has never started before: "FIRST_START" (an int of
// the default save file, default -1) is -1. Its start reports the state
// and, when ready, then saves "FIRST_START" as 1, so it is ready once in
// the device's life.
class FirstTrigger : public VadevFramework::ITrigger {
public:
    static constexpr const char* kTypeName = "FirstTrigger";
    static constexpr const char* kFirstStartKey = "FIRST_START";
    bool isReady() const override;
    void SetParam(const Engine::ObjectArray&) override {}
    void Start(Listener listener) override;
    void Stop() override { m_Listener = nullptr; }

private:
    Listener m_Listener;
};

// Ready for good once its event ([0] enumeration name, [1] member name, as
// GuideEventName resolves them) has arrived while it was started. Names
// that do not resolve are logged and leave it on event -1: never ready.
class EventTrigger : public VadevFramework::ITrigger {
public:
    static constexpr const char* kTypeName = "EventTrigger";
    bool isReady() const override { return m_IsReady; }
    void SetParam(const Engine::ObjectArray& param) override;
    void Start(Listener listener) override;
    void Stop() override;
    void OnEvent(int key, const Engine::ObjectArray& param);

private:
    std::string m_EnumName;
    std::string m_MemberName;
    bool m_IsReady = false;
    int m_EventID = -1;
    Listener m_Listener;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
