/*
 * Checks adding and removing listeners on an event trigger by event type. Adding reuses the first
 * entry of the type, while removing goes through all entries of that type, and both return the
 * trigger so that calls can be chained. The tests fire events by calling the trigger's handlers
 * directly and read the recorded names in order.
 */
#include "ui/widgets/EventTriggerExtends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::EventTriggerType;

class EventTriggerExtendsTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trigger = Engine::GameObject::Create<Engine::RectTransform>("Item")->AddComponent<Engine::EventTrigger>();
    }
    // Keep the returned action if it is to be removed later, as the tests do: removal is given the
    // same action that was added. The name is captured by value and outlives the call.
    EventTriggerExtends::Action Record(std::string name) {
        return [this, name](Engine::BaseEventData&) { calls.push_back(name); };
    }

    Engine::EventTrigger* trigger = nullptr;
    std::vector<std::string> calls;
    Engine::PointerEventData pointer;
};

TEST_F(EventTriggerExtendsTest, AddsToTheFirstEntryOfTheTypeAndChains) {
    auto enter = Record("enter");
    EXPECT_EQ(EventTriggerExtends::AddListener(
                  EventTriggerExtends::AddListener(trigger, EventTriggerType::PointerEnter, enter),
                  EventTriggerType::PointerEnter, Record("enter again")),
              trigger);
    EventTriggerExtends::AddListener(trigger, EventTriggerType::PointerClick, Record("click"));
    // Three listeners but two entries, because both enter listeners share one.
    EXPECT_EQ(trigger->triggers().size(), 2u);

    trigger->OnPointerEnter(pointer);
    trigger->OnPointerClick(pointer);
    // There is no entry for this type, so the event must pass without a call.
    trigger->OnPointerExit(pointer);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "enter again", "click"}));

    calls.clear();
    EXPECT_EQ(EventTriggerExtends::RemoveListener(trigger, EventTriggerType::PointerEnter, enter), trigger);
    trigger->OnPointerEnter(pointer);
    EXPECT_EQ(calls, std::vector<std::string>{"enter again"});
}

TEST_F(EventTriggerExtendsTest, RemovesFromEveryEntryOfTheType) {
    auto down = Record("down");
    // Entries are pushed by hand because AddListener() would put the second listener into the
    // first entry and never make a duplicate type.
    trigger->triggers().push_back({EventTriggerType::PointerDown, {}});
    trigger->triggers().push_back({EventTriggerType::PointerDown, {}});
    trigger->triggers()[0].callback.AddListener(down);
    trigger->triggers()[1].callback.AddListener(down);
    // Another type: both listeners must survive, hence the two calls below.
    EventTriggerExtends::RemoveListener(trigger, EventTriggerType::PointerUp, down);
    trigger->OnPointerDown(pointer);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    // Stopping at the first matching entry would leave one call behind.
    EventTriggerExtends::RemoveListener(trigger, EventTriggerType::PointerDown, down);
    trigger->OnPointerDown(pointer);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTriggerExtendsTest, ANullTriggerIsLogged) {
    NimboTest::LogCapture log;
    // Null comes back as the result, so a chain started on a null trigger goes on with null and
    // logs again at the next call.
    EXPECT_EQ(EventTriggerExtends::AddListener(nullptr, EventTriggerType::Select, Record("x")), nullptr);
    EXPECT_EQ(EventTriggerExtends::RemoveListener(nullptr, EventTriggerType::Select, Record("x")), nullptr);
    EXPECT_TRUE(log.Contains("EventTriggerExtends.AddListener: the trigger is null"));
    EXPECT_TRUE(log.Contains("EventTriggerExtends.RemoveListener: the trigger is null"));
}

}  // namespace
}  // namespace VadevFramework
