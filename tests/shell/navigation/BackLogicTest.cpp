/*
 * Exercises the stack of back handlers in the BackLogic singleton: the back key runs the handler
 * on top, and screens push and pop theirs. The handlers are bound to Screen objects, which note
 * their name when run and let Stack turn the handler list into text such as A B. The logic listens
 * for the key and accepts changes between Initialize and Release; after Release its calls leave
 * the stack as it is. The singleton outlives a test, so the fixture clears it on both sides.
 */
#include "shell/navigation/BackLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "support/EngineTest.h"

namespace Nimbo {
namespace {

// Screens whose back handlers note their name.
struct Screen {
    std::string name;
    std::vector<std::string>* heard;
    void OnEsc() { heard->push_back(name); }
    // The handler holds this object's address, so a Screen must not move or die while it is on the
    // stack. Two handlers bound to one Screen are equal, which lets Pop and PushNoContains find an
    // entry from a newly made handler.
    BackLogic::Action Handler() { return BackLogic::Action::Bind<&Screen::OnEsc>(this); }
};

class BackLogicTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Logic().Initialize();
        Logic().Clear();
    }
    void TearDown() override {
        // Clear does nothing after a Release, so the logic is initialised again first. Otherwise a
        // test that released it could leave handlers bound to screens that are about to be
        // destroyed.
        Logic().Initialize();
        Logic().Clear();
        Logic().Release();
        EngineTest::TearDown();
    }
    static BackLogic& Logic() { return BackLogic::Instance(); }
    // The handler has run by the time Send returns, so tests read m_Heard straight after.
    static void BackKey() {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::BackBtnDown);
    }
    // The stack, bottom first, by screen name.
    std::string Stack() const {
        std::string text;
        for (const BackLogic::Action& handler : Logic().Handlers()) {
            // A handler is matched to its screen by the address it is bound to; one bound to none
            // of the screens shows as a question mark.
            const Screen* screen = nullptr;
            for (const Screen& s : m_Screens)
                if (handler.Target() == &s) screen = &s;
            text += (text.empty() ? "" : " ") + (screen ? screen->name : std::string("?"));
        }
        return text;
    }

    std::vector<std::string> m_Heard;
    // The vector must not be resized, since handlers and the references below point at its
    // elements. Members are initialised in the order of declaration, so the references have to
    // stay after it.
    std::vector<Screen> m_Screens{{"A", &m_Heard}, {"B", &m_Heard}, {"C", &m_Heard}};
    Screen& a = m_Screens[0];
    Screen& b = m_Screens[1];
    Screen& c = m_Screens[2];
};

TEST_F(BackLogicTest, TheBackKeyRunsTheTopHandlerAndLeavesItOnTop) {
    Logic().Push(a.Handler());
    Logic().Push(b.Handler());
    BackKey();
    BackKey();
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(Stack(), "A B");
}

TEST_F(BackLogicTest, StackOperationsAsATable) {
    enum Op { Push, PushNoContains, PopTop, PopHandler, Clear };
    struct Step {
        Op op;
        char screen;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* stack;
    };
    // Expected stacks read bottom first. For the handler pushed twice, A B A C becomes A B C: the
    // upper A goes and the one at the bottom stays.
    const std::vector<Case> cases = {
        {"push twice keeps both", {{Push, 'A'}, {Push, 'A'}}, "A A"},
        {"push-no-contains with the handler deeper pushes nothing",
         {{Push, 'A'}, {Push, 'B'}, {PushNoContains, 'A'}},
         "A B"},
        {"push-no-contains of a new handler pushes", {{Push, 'A'}, {PushNoContains, 'B'}}, "A B"},
        {"pop removes the top", {{Push, 'A'}, {Push, 'B'}, {PopTop, ' '}}, "A"},
        {"pop on an empty stack does nothing", {{PopTop, ' '}}, ""},
        {"pop of the top handler removes it", {{Push, 'A'}, {Push, 'B'}, {PopHandler, 'B'}}, "A"},
        {"pop of a hidden screen's handler removes it from below",
         {{Push, 'A'}, {Push, 'B'}, {Push, 'C'}, {PopHandler, 'B'}},
         "A C"},
        {"pop of a handler pushed twice removes its topmost entry",
         {{Push, 'A'}, {Push, 'B'}, {Push, 'A'}, {Push, 'C'}, {PopHandler, 'A'}},
         "A B C"},
        {"pop of a handler not on the stack changes nothing", {{Push, 'A'}, {PopHandler, 'C'}}, "A"},
        {"clear empties the stack", {{Push, 'A'}, {Push, 'B'}, {Clear, ' '}}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Logic().Clear();
        for (const Step& step : test.steps) {
            // The blank of PopTop and Clear falls through to C, which those two steps do not use.
            Screen* screen = step.screen == 'A' ? &a : step.screen == 'B' ? &b : &c;
            switch (step.op) {
                case Push: Logic().Push(screen->Handler()); break;
                case PushNoContains: Logic().PushNoContains(screen->Handler()); break;
                case PopTop: Logic().Pop(); break;
                case PopHandler: Logic().Pop(screen->Handler()); break;
                case Clear: Logic().Clear(); break;
            }
        }
        EXPECT_EQ(Stack(), test.stack);
    }
}

TEST_F(BackLogicTest, AnEmptyStackOrAnEmptyTopHandlerDoesNothing) {
    BackKey();
    Logic().Push(a.Handler());
    // Push takes an empty handler, and the key does not pass over it to reach A below.
    Logic().Push(BackLogic::Action());
    BackKey();
    EXPECT_TRUE(m_Heard.empty());
    EXPECT_EQ(Logic().Handlers().size(), 2u) << "the empty handler stays on top";
}

TEST_F(BackLogicTest, BeforeInitializeAndAfterReleaseNothingHappens) {
    Logic().Push(a.Handler());
    Logic().Release();
    // From here to Clear the calls meet a released logic and change nothing, so A is still there
    // to answer the key after the next Initialize.
    Logic().Push(b.Handler());
    Logic().Pop();
    Logic().Clear();
    BackKey();
    EXPECT_TRUE(m_Heard.empty()) << "the listener is gone";
    EXPECT_EQ(Stack(), "A") << "the stack keeps its handlers";
    Logic().Initialize();
    BackKey();
    EXPECT_EQ(m_Heard, std::vector<std::string>{"A"});
}

TEST_F(BackLogicTest, AHandlerMayPopItselfWhileItRuns) {
    struct Closing {
        void OnEsc() {
            // The entry is removed while BackLogic is still running it, so the call must survive
            // the loss of its own stack entry. The count is raised after the pop to show that it
            // does.
            BackLogic::Instance().Pop(BackLogic::Action::Bind<&Closing::OnEsc>(this));
            ++runs;
        }
        int runs = 0;
    } closing;
    Logic().Push(a.Handler());
    Logic().Push(BackLogic::Action::Bind<&Closing::OnEsc>(&closing));
    BackKey();
    // The first press ran the closing handler, which took itself off, so this one reaches A.
    BackKey();
    EXPECT_EQ(closing.runs, 1);
    EXPECT_EQ(m_Heard, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace Nimbo
