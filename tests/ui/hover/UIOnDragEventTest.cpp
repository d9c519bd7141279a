/*
 * Sends drag events through ExecuteEvents to an element with a UIOnDragEvent and checks which
 * callbacks run. Callbacks made by Record append a word to `runs`, so the order and the number of
 * calls are checked together. SetUp makes a new element for each test, and the test sets the
 * actions before it calls Drag.
 */
#include "ui/hover/UIOnDragEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/events/ExecuteEvents.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::ExecuteEvents;

// A drag of the element as the engine delivers it: begin, two drags, end.
class UIOnDragEventTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        element = Engine::GameObject::Create<Engine::RectTransform>("Handle");
        drag = element->AddComponent<UIOnDragEvent>();
    }
    // The drag notice is sent twice, so a set drag callback leaves two entries in `runs` while
    // begin and end leave one each.
    void Drag() {
        ExecuteEvents::Execute(element, pointer, ExecuteEvents::beginDragHandler);
        ExecuteEvents::Execute(element, pointer, ExecuteEvents::dragHandler);
        ExecuteEvents::Execute(element, pointer, ExecuteEvents::dragHandler);
        ExecuteEvents::Execute(element, pointer, ExecuteEvents::endDragHandler);
    }
    // Keeps only the pointer `what`, so the text must outlive the callback; the string literals
    // passed here do.
    UIOnDragEvent::Action Record(const char* what) {
        return [this, what] { runs.push_back(what); };
    }

    Engine::GameObject* element = nullptr;
    UIOnDragEvent* drag = nullptr;
    Engine::PointerEventData pointer;
    std::vector<std::string> runs;
};

TEST_F(UIOnDragEventTest, EachNoticeRunsItsOwnCallbackWhenSet) {
    struct Case {
        bool begin, during, end;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {false, false, false, {}},       {true, true, true, {"begin", "drag", "drag", "end"}},
        {true, false, false, {"begin"}}, {false, true, false, {"drag", "drag"}},
        {false, false, true, {"end"}},
    };
    // One component serves all cases. Each SetAction replaces all three callbacks, and a null one
    // clears what the case before had set: "drag" and "end" from the second case must not run in
    // the third.
    for (const Case& c : cases) {
        runs.clear();
        drag->SetAction(c.begin ? Record("begin") : nullptr, c.during ? Record("drag") : nullptr,
                        c.end ? Record("end") : nullptr);
        Drag();
        EXPECT_EQ(runs, c.runs) << c.begin << c.during << c.end;
    }
}

TEST_F(UIOnDragEventTest, ADisabledElementRunsNothing) {
    drag->SetAction(Record("begin"), Record("drag"), Record("end"));
    drag->SetEnabled(false);
    Drag();
    EXPECT_TRUE(runs.empty());
}

TEST_F(UIOnDragEventTest, ACallbackThatReplacesTheActionsWhileItRunsKeepsItsCaptures) {
    const std::string name(64, 'b');  // on the heap: ASan sees a read after it is freed
    drag->SetAction(
        [this, name] {
            // Replaces the callback that is running at this moment. `name` is read only
            // afterwards, so the captures must still be alive on the next line.
            drag->SetAction(nullptr, Record("drag"), nullptr);
            runs.push_back(name.substr(0, 5));
        },
        nullptr, nullptr);
    Drag();
    // "bbbbb" comes from the first begin, the two "drag" entries from the callback set during it,
    // and the end notice finds no callback.
    EXPECT_EQ(runs, (std::vector<std::string>{"bbbbb", "drag", "drag"}));
}

}  // namespace
}  // namespace VadevFramework
