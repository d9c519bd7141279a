/*
 * Checks that a presenter's event listeners stop being called after it unregisters them, and also
 * when the presenter is destroyed without doing so. Events travel through the shared event bus to
 * the bound member function, which raises a counter owned by the test.
 */
#include "ui/views/PresenterBase.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"

namespace VadevFramework {
namespace {

// Registers on show and, like a presenter whose hide never comes, never unregisters.
class ListeningPresenter : public PresenterBase<IView> {
public:
    explicit ListeningPresenter(int& calls) : m_Calls(&calls) {}
    void OnShowStart() override {
        m_Listeners.Register(ViewEventID::OnSwipeUp, OnEvent::Bind<&ListeningPresenter::OnSwipe>(this));
    }
    void OnHideStart() override {
        // Binds the same method and object as the registration, which is how the listener to
        // remove is identified.
        m_Listeners.UnRegister(ViewEventID::OnSwipeUp, OnEvent::Bind<&ListeningPresenter::OnSwipe>(this));
    }
    void OnSwipe(int, const Engine::ObjectArray&) { ++*m_Calls; }

private:
    // Points at the test's own variable, so the count can still be read after the presenter is
    // gone.
    int* m_Calls;
};

TEST(PresenterBase, AHideUnregistersAndADroppedPresenterIsCalledByNothing) {
    EventSystemManager& bus = EventSystemManager::Instance();
    int calls = 0;
    auto presenter = std::make_shared<ListeningPresenter>(calls);
    presenter->OnShowStart();
    bus.Send(ViewEventID::OnSwipeUp);
    presenter->OnHideStart();
    bus.Send(ViewEventID::OnSwipeUp);
    EXPECT_EQ(calls, 1);

    presenter->OnShowStart();
    // Releases the sole owner, so the presenter and its m_Listeners end here with no OnHideStart.
    presenter.reset();  // dropped while shown
    bus.Send(ViewEventID::OnSwipeUp);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace VadevFramework
