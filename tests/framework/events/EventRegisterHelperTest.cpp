#include "framework/events/EventRegisterHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/ids/ViewEventID.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

struct Counter {
    int calls = 0;
    void Handle(int, const Engine::ObjectArray&) { ++calls; }
    OnEvent Listener() { return OnEvent::Bind<&Counter::Handle>(this); }
};

TEST(EventRegisterHelper, UnRegisterAllRemovesOnlyWhatTheBusAccepted) {
    EventSystemManager bus;
    Counter shared, own;
    bus.Register(ViewEventID::OnOpenApp, shared.Listener());

    EventRegisterHelper helper(bus);
    NimboTest::LogCapture log;
    helper.Register(ViewEventID::OnOpenApp, shared.Listener());
    helper.Register(ViewEventID::OnOpenApp, own.Listener());
    helper.Register(6000006, own.Listener());
    EXPECT_TRUE(log.Contains("Already Register Same Event:OnOpenApp"));

    helper.UnRegisterAll();
    bus.Send(ViewEventID::OnOpenApp);
    bus.Send(ViewEventID::OnCreateWindow);
    EXPECT_EQ(shared.calls, 1) << "the refused duplicate must not remove the other owner's registration";
    EXPECT_EQ(own.calls, 0);
}

TEST(EventRegisterHelper, ResetUnregistersAndForgetsTheBus) {
    EventSystemManager bus;
    Counter counter;
    EventRegisterHelper helper(bus);
    helper.Register(7, counter.Listener());
    EXPECT_EQ(helper.System(), &bus);

    helper.OnCacheReset();
    EXPECT_EQ(helper.System(), nullptr);
    bus.Send(7);
    EXPECT_EQ(counter.calls, 0);

    NimboTest::LogCapture log;
    helper.Register(7, counter.Listener());
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    helper.SetSystem(&bus);
    helper.Register(7, counter.Listener());
    bus.Send(7);
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace VadevFramework
