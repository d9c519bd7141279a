/*
 * Checks the helper that registers listeners on a bus for an owner and records them so they can be
 * taken back together. The record must hold only pairs the bus accepted, since the same pair may
 * already belong to somebody else. The tests follow it through removal of one pair or all, a reset
 * that drops the bus, and destruction of the owner.
 */
#include "framework/events/EventRegisterHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/ids/ViewEventID.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

struct Counter {
    int calls = 0;
    void Handle(int, const Engine::ObjectArray&) { ++calls; }
    // Binding the same method to the same object gives a listener equal to any earlier one, so a
    // fresh call can be used to unregister.
    OnEvent Listener() { return OnEvent::Bind<&Counter::Handle>(this); }
};

TEST(EventRegisterHelper, UnRegisterAllRemovesOnlyWhatTheBusAccepted) {
    EventSystemManager bus;
    Counter shared, own;
    bus.Register(ViewEventID::OnOpenApp, shared.Listener());

    EventRegisterHelper helper(bus);
    NimboTest::LogCapture log;
    // The bus already holds this pair from the direct registration, so it refuses it and the
    // helper must not record it.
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
    // With no bus set, registering logs one error and does nothing else.
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    helper.SetSystem(&bus);
    // The pair from before the reset is forgotten on both sides, so it is accepted again and
    // called once.
    helper.Register(7, counter.Listener());
    bus.Send(7);
    EXPECT_EQ(counter.calls, 1);
}

TEST(EventRegisterHelper, UnRegisterRemovesOneRecordedPairAndNoOtherOwnersRegistration) {
    EventSystemManager bus;
    Counter mine, theirs;
    bus.Register(7, theirs.Listener());
    EventRegisterHelper helper(bus);
    helper.Register(7, mine.Listener());
    helper.Register(8, mine.Listener());

    helper.UnRegister(7, mine.Listener());
    helper.UnRegister(7, theirs.Listener());  // not recorded: left alone
    // Only theirs is left on 7 and only mine on 8, so the two sends give each counter one call.
    bus.Send(7);
    bus.Send(8);
    EXPECT_EQ(mine.calls, 1) << "only the pair on 8 is left";
    EXPECT_EQ(theirs.calls, 1);

    helper.Register(7, mine.Listener());
    helper.UnRegisterAll();
    bus.Send(7);
    bus.Send(8);
    EXPECT_EQ(mine.calls, 1);
    // One call from the earlier send on 7 and one from this one; the helper's clean-up never
    // touched this listener.
    EXPECT_EQ(theirs.calls, 2);
}

// Registers through its helper and never unregisters.
struct ForgetfulOwner {
    // The listeners point at this object, so they must be off the bus before its memory goes. The
    // helper member's destructor sees to that.
    explicit ForgetfulOwner(EventSystemManager& bus, int& calls) : m_Calls(&calls), m_Helper(bus) {
        m_Helper.Register(7, OnEvent::Bind<&ForgetfulOwner::Handle>(this));
        m_Helper.Register(ViewEventID::OnOpenApp, OnEvent::Bind<&ForgetfulOwner::Handle>(this));
    }
    void Handle(int, const Engine::ObjectArray&) { ++*m_Calls; }
    // Points to a counter outside the owner, which can still be read after the owner is destroyed.
    int* m_Calls;
    EventRegisterHelper m_Helper;
};

TEST(EventRegisterHelper, AnOwnerDestroyedWithoutUnregisteringIsNeverCalled) {
    EventSystemManager bus;
    Counter other;
    int calls = 0;
    auto owner = std::make_unique<ForgetfulOwner>(bus, calls);
    bus.Register(7, other.Listener());
    bus.Send(7);
    EXPECT_EQ(calls, 1);

    // Destroys the owner and its helper while the bus lives on; a registration left behind would
    // make the next send call into freed memory.
    owner.reset();
    bus.Send(7);
    bus.Send(ViewEventID::OnOpenApp);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other.calls, 2) << "only the destroyed owner's registrations go";
}

}  // namespace
}  // namespace VadevFramework
