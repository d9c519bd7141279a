/*
 * Tests the input module from end to end: which object the ray hits, which events and notices
 * follow from hovering, pressing and dragging, and how the axes and the Return key drive the
 * selected element. A test sets the aim or the input state, runs frames, and compares what the
 * recorders wrote. Events sent to elements go to the scene's log or to a recorder component, while
 * the static pointer notices go to a separate recorder that must be subscribed first. Since scene
 * and recorders live through a whole test, the loops over cases bring input and logs back to a
 * known state on every pass.
 */
#include "ui/input/SuperInputModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "ui/input/MonoForwardRay.h"
#include "ui/input/SuperPointerListener.h"

namespace VadevFramework {
namespace {

using namespace Engine;

// Writes the ray pointer's notices into a log as "<notice>:<object>".
struct NoticeRecorder {
    std::vector<std::string> log;

    static std::string NameOf(GameObject* object) { return object ? object->name() : "none"; }
    void Enter(RaycastResult hit, GameObject*) { log.push_back("enter:" + NameOf(hit.gameObject.Get())); }
    void Hover(RaycastResult hit, GameObject*) { log.push_back("hover:" + NameOf(hit.gameObject.Get())); }
    void Exit(GameObject* previous) { log.push_back("exit:" + NameOf(previous)); }
    // Logs both the object that was hit and the interactive one passed with it, as in
    // "down:Button>Button".
    void Down(RaycastResult hit, GameObject* interactive) {
        log.push_back("down:" + NameOf(hit.gameObject.Get()) + ">" + NameOf(interactive));
    }
    void Up(RaycastResult hit, GameObject*) { log.push_back("up:" + NameOf(hit.gameObject.Get())); }

    using Hit = SuperPointerListener::HitNotice::Callback;
    using Left = SuperPointerListener::ExitNotice::Callback;
    // The events are static and hold a pointer to this recorder, so Unsubscribe must run before
    // the recorder is destroyed.
    void Subscribe() {
        SuperPointerListener::OnPointerEnterEvent.Add(Hit::Bind<&NoticeRecorder::Enter>(this));
        SuperPointerListener::OnPointerHoverEvent.Add(Hit::Bind<&NoticeRecorder::Hover>(this));
        SuperPointerListener::OnPointerExitEvent.Add(Left::Bind<&NoticeRecorder::Exit>(this));
        SuperPointerListener::OnPointerDownEvent.Add(Hit::Bind<&NoticeRecorder::Down>(this));
        SuperPointerListener::OnPointerUpEvent.Add(Hit::Bind<&NoticeRecorder::Up>(this));
    }
    // A callback bound anew to the same method and object stands for the one added in Subscribe,
    // so none has to be stored.
    void Unsubscribe() {
        SuperPointerListener::OnPointerEnterEvent.Remove(Hit::Bind<&NoticeRecorder::Enter>(this));
        SuperPointerListener::OnPointerHoverEvent.Remove(Hit::Bind<&NoticeRecorder::Hover>(this));
        SuperPointerListener::OnPointerExitEvent.Remove(Left::Bind<&NoticeRecorder::Exit>(this));
        SuperPointerListener::OnPointerDownEvent.Remove(Hit::Bind<&NoticeRecorder::Down>(this));
        SuperPointerListener::OnPointerUpEvent.Remove(Hit::Bind<&NoticeRecorder::Up>(this));
    }
};

// Records the drag events that reach its object.
class DragRecorder : public MonoBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Kept apart from the scene's log, so a drag sequence can be compared whole without the
    // pointer events around it.
    std::vector<std::string> events;
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("init"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Writes the navigation events that reach the selected element into a log
// as "<frame>:<direction>", "submit" or "update"; uses them when told.
class NavigationRecorder : public MonoBehaviour,
                           public IUpdateSelectedHandler,
                           public IMoveHandler,
                           public ISubmitHandler {
public:
    std::vector<std::string> log;
    // Set by the test before it runs a frame, so a logged move tells in which frame it arrived.
    int frame = 0;
    // Marks the update event as used, which is expected to hold back both the move and the submit
    // of that frame.
    bool useUpdate = false;
    bool useMove = false;
    // The vector as the handler received it, to show that it is passed on unchanged and not
    // reduced to a direction.
    glm::vec2 lastVector{0.0f};

    void OnUpdateSelected(BaseEventData& data) override {
        if (useUpdate) data.Use();
    }
    void OnMove(AxisEventData& data) override {
        lastVector = data.moveVector;
        log.push_back(std::to_string(frame) + ":" + EnumToString(data.moveDir));
        if (useMove) data.Use();
    }
    void OnSubmit(BaseEventData&) override { log.push_back("submit"); }
};

class SuperInputModuleTest : public PointerScene {
protected:
    void TearDown() override {
        // Runs for every test, including those that never subscribed. The recorder is a member of
        // the fixture, so a callback left behind would point to a destroyed object in the next
        // test.
        notices.Unsubscribe();
        PointerScene::TearDown();
    }

    // A recorder on a fresh object, selected in the event system.
    NavigationRecorder* SelectRecorder() {
        // The object has neither image nor collider, so events reach it through the selection and
        // not through the ray.
        GameObject* selected = GameObject::Create("Selected");
        auto* recorder = selected->AddComponent<NavigationRecorder>();
        eventSystem->SetSelectedGameObject(selected);
        return recorder;
    }
    // One frame of `step` seconds with the axes at (x, y), numbered for the recorder.
    void RunAxisFrame(NavigationRecorder* recorder, int frame, glm::vec2 axes, float step) {
        recorder->frame = frame;
        // The axes are set before the frame runs, because the module reads them during it.
        Input::SetAxisRaw("Horizontal", axes.x);
        Input::SetAxisRaw("Vertical", axes.y);
        RunFrames(1, step);
    }

    NoticeRecorder notices;
    const glm::vec3 kButton{-2, 0, 10};
    // Lies on the panel but off the button, which covers x from -3 to -1 and y from -0.5 to 0.5.
    const glm::vec3 kPanel{2, 2, 10};
    const glm::vec3 kBox{1, 0, 5};
};

TEST_F(SuperInputModuleTest, TheFrontHitFollowsPrioritiesSortingAndDistance) {
    // The box is moved so that the ray through it goes on to the panel, at (2, 0, 10). From its
    // usual place at (3, 0, 5) the ray would reach z 10 at x 6, past the canvas edge at 5, and no
    // canvas could compete with the box.
    box->transform()->SetPosition(kBox);
    struct Case {
        const char* name;
        glm::vec3 aim;
        int nearOrder;
        int farOrder;
        const char* hit;
    };
    // The aim (0, 2, 10) meets both canvases, as it reaches the far one at (0, 4, 20), within its
    // half height of 5. That lets the sorting order alone decide between Panel and Back.
    const Case cases[] = {
        {"the button lies in front of the panel on one canvas", kButton, 0, 0, "Button"},
        {"the panel alone", kPanel, 0, 0, "Panel"},
        {"the nearer canvas wins at equal sorting", {0, 2, 10}, 0, 0, "Panel"},
        {"a greater sorting order wins before distance", {0, 2, 10}, 0, 1, "Back"},
        {"the collider in front of a canvas", kBox, 0, 0, "Box"},
        {"a canvas sorted in front of the collider", kBox, 1, 0, "Panel"},
        {"nothing under the pointer", {0, 0, -10}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Both orders are set on every pass, or the value from the previous case would change the
        // winner.
        nearCanvas->SetSortingOrder(c.nearOrder);
        farCanvas->SetSortingOrder(c.farOrder);
        AimAt(c.aim);
        RunFrames(1);
        GameObject* hit = CurrentHit();
        EXPECT_EQ(hit ? hit->name() : "", c.hit) << c.name;
    }
}

TEST_F(SuperInputModuleTest, PressAndReleaseOnAButtonClickIt) {
    AimAt(kButton);
    RunFrames(1);
    Press();
    Release();
    // The enter comes from the frame before the press. Focus goes ahead of the down, and the click
    // follows the up.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Button:enter", "Button:focus", "Button:down", "Button:up", "Button:click"}));
}

TEST_F(SuperInputModuleTest, DownAndUpInOneFrameSendDownUpAndClickThenTheNoticesInThatOrder) {
    notices.Subscribe();
    AimAt(kButton);
    RunFrames(1);
    // Drops the enter event and notice of the aiming frame, leaving only what the press frame
    // sends.
    log.clear();
    notices.log.clear();
    // Both changes are made before a frame runs, so the module meets the press and the release
    // together.
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:focus", "Button:down", "Button:up", "Button:click"}));
    EXPECT_EQ(notices.log, (std::vector<std::string>{"down:Button>Button", "up:Button", "hover:Button"}));
}

TEST_F(SuperInputModuleTest, AnElementTheRayLeavesIsReleasedAtOnceAndNotClickedAtTheLift) {
    AimAt(kButton);
    RunFrames(1);
    Press();
    log.clear();
    AimAt(kPanel);
    RunFrames(1);
    // The mouse button is still held here, yet the element gets its up in the same frame the ray
    // leaves it.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:exit", "Panel:enter", "Button:deselect", "Button:up"}));
    log.clear();
    Release();
    // The lift sends the pressed element another up but no click, since the ray is now on the
    // panel.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:up"}));
}

TEST_F(SuperInputModuleTest, TwoPressesWithinThreeTenthsOfASecondCountTwoClicks) {
    // Steps in powers of two keep the clock exact.
    struct Case {
        float gap;
        int clicks;
    };
    // The gaps close in on the limit of 0.3 s from both sides: 0.28125 still counts as a double
    // click, 0.3125 does not.
    const Case cases[] = {{0.25f, 2}, {0.28125f, 2}, {0.3125f, 1}, {0.5f, 1}};
    AimAt(kButton);
    RunFrames(1, 0.125f);
    auto* recorder = button->GetComponent<EventRecorder>();
    for (const Case& c : cases) {
        // An idle second, well over the limit, keeps the last click of one case from counting
        // towards the next.
        RunFrames(1, 1.0f);
        Input::SetMouseButton(0, true);
        RunFrames(1, 0.125f);
        Input::SetMouseButton(0, false);
        RunFrames(1, 0.125f);
        Input::SetMouseButton(0, true);
        // The release frame has already taken 0.125 s since the first press, so this step fills up
        // the gap. For 0.3125 it is 0.1875 s.
        RunFrames(1, c.gap - 0.125f);
        Input::SetMouseButton(0, false);
        RunFrames(1, 0.125f);
        EXPECT_EQ(recorder->lastClickCount, c.clicks) << "gap " << c.gap;
    }
}

TEST_F(SuperInputModuleTest, PressingAnElementWithoutFocusHandlerTakesTheFocusAway) {
    // The offset of 300 canvas units puts the image at world (3, 0, 10), the point aimed at below.
    GameObject* plain = MakePlain({300, 0});
    AimAt(kButton);
    RunFrames(1);
    Press();
    Release();
    log.clear();
    AimAt({3, 0, 10});
    RunFrames(1);
    // The panel lies behind this image and does handle focus, so the test means something only if
    // the plain image is the one hit.
    ASSERT_EQ(CurrentHit(), plain);
    // Drops what moving from the button to the plain image logged, so that the press alone is
    // compared.
    log.clear();
    Press();
    EXPECT_EQ(log, (std::vector<std::string>{"Button:unfocus"}));
}

TEST_F(SuperInputModuleTest, ThePointerNoticesEnterOnceHoverEveryFrameThenExitAndEnter) {
    notices.Subscribe();
    AimAt(kButton);
    RunFrames(3);
    AimAt(kPanel);
    RunFrames(1);
    // The frame that enters an object raises no hover for it; of the three frames on the button,
    // the second and third do.
    EXPECT_EQ(notices.log,
              (std::vector<std::string>{"enter:Button", "hover:Button", "hover:Button", "exit:Button", "enter:Panel"}));
}

TEST_F(SuperInputModuleTest, AHitObjectDestroyedMeanwhileRaisesNoExit) {
    notices.Subscribe();
    AimAt(kButton);
    RunFrames(1);
    Object::Destroy(button);
    RunFrames(1);
    // The panel lies behind the button at the same point, so it is entered next, with no exit for
    // the object that is gone.
    EXPECT_EQ(notices.log, (std::vector<std::string>{"enter:Button", "enter:Panel"}));
}

TEST_F(SuperInputModuleTest, WithoutARaySourceNothingIsHitAndTheHoveredElementsAreLeft) {
    AimAt(kButton);
    RunFrames(1);
    // This is the scene's one ray source, so disabling it leaves the module without a ray.
    pointer->SetEnabled(false);
    log.clear();
    RunFrames(1);
    EXPECT_EQ(CurrentHit(), nullptr);
    // The up is sent although nothing was pressed, as part of leaving the element.
    const std::vector<std::string> left{"Button:exit", "Button:deselect", "Button:up"};
    EXPECT_EQ(log, left);
    Press();
    EXPECT_EQ(log, left) << "a press on nothing reaches no element";
}

TEST_F(SuperInputModuleTest, WithoutTheCustomRayNoNoticeIsRaisedAndTheMouseStillClicks) {
    notices.Subscribe();
    module->useCustomRay = false;
    AimAt(kButton);
    RunFrames(1);
    Press();
    Release();
    EXPECT_TRUE(notices.log.empty());
    // Looks just for the click, leaving the other events and their order open.
    EXPECT_NE(std::find(log.begin(), log.end(), "Button:click"), log.end());
}

TEST_F(SuperInputModuleTest, DragEventsFlowOnlyWhileDragIsEnabled) {
    auto* drag = button->AddComponent<DragRecorder>();
    for (bool enabled : {true, false}) {
        SuperInputModule::SetEnabledDrag(enabled);
        drag->events.clear();
        // Start and end of the drag, at x -2.4 and -1.6, both lie on the button, so the ray never
        // leaves it. The aim is set back on every pass because the previous one ended at -1.6.
        AimAt({-2.4f, 0, 10});
        RunFrames(1);
        Press();
        AimAt({-1.6f, 0, 10});
        RunFrames(1);
        Release();
        std::vector<std::string> expected =
            enabled ? std::vector<std::string>{"init", "begin", "drag", "end"} : std::vector<std::string>{"init"};
        EXPECT_EQ(drag->events, expected) << "drag enabled " << enabled;
    }
}

TEST_F(SuperInputModuleTest, TheAxesMoveTheSelectedElementByTheirLargerAxisOutsideTheDeadZone) {
    struct Case {
        glm::vec2 axes;
        const char* moved;  // "" for no move
    };
    // The dead zone applies to the length of the vector, with its edge at 0.6: (0.5, 0.4) has
    // length 0.64 and moves, while (0.5, 0.3) has 0.58 and does not. When both axes are equally
    // large the vertical one wins, so (0.7, 0.7) is Up.
    const Case cases[] = {
        {{1, 0}, "Right"},        {{-1, 0}, "Left"},       {{0, 1}, "Up"},          {{0, -1}, "Down"},
        {{0.5f, 0.4f}, "Right"},  {{-0.8f, 0.6f}, "Left"}, {{0.3f, -0.9f}, "Down"}, {{0.7f, 0.7f}, "Up"},
        {{-0.7f, -0.7f}, "Down"}, {{0.59f, 0}, ""},        {{0.5f, 0.3f}, ""},      {{0, 0}, ""},
    };
    NavigationRecorder* recorder = SelectRecorder();
    for (const Case& c : cases) {
        recorder->log.clear();
        // A frame at rest ends the previous push, so the next one counts as a first move and goes
        // at once.
        RunAxisFrame(recorder, 0, {0, 0}, 1.0f);
        RunAxisFrame(recorder, 1, c.axes, 1.0f);
        std::vector<std::string> expected;
        if (*c.moved) expected.push_back(std::string("1:") + c.moved);
        EXPECT_EQ(recorder->log, expected) << c.axes.x << ", " << c.axes.y;
        if (*c.moved) {
            EXPECT_EQ(recorder->lastVector, c.axes);
        }
    }
}

TEST_F(SuperInputModuleTest, AHeldMoveRepeatsAfterItsDelayThenAtItsRateAndANewDirectionGoesAtOnce) {
    // Frames of 1/16 s: the repeat delay is 0.5 s, the rate ten moves a second.
    constexpr float kStep = 0.0625f;
    const glm::vec2 right{1, 0};
    const glm::vec2 left{-1, 0};
    const glm::vec2 rest{0, 0};
    struct Case {
        const char* name;
        std::vector<glm::vec2> frames;
        std::vector<std::string> moves;
    };
    // Times are compared strictly. Held from frame 0, frame 8 is exactly 0.5 s later and still
    // waits, so the repeat goes in frame 9; after that one step of 0.0625 s is too short for the
    // 0.1 s rate and two are enough, giving 11, 13 and 15. In the second case the turn in frame 1
    // comes too early, goes in frame 2, and repeats after its own delay in frame 11.
    const Case cases[] = {
        {"held: the first at once, the second after the delay, then one every 0.1 s",
         std::vector<glm::vec2>(16, right),
         {"0:Right", "9:Right", "11:Right", "13:Right", "15:Right"}},
        {"a new direction goes at once, but no sooner than 0.1 s after the last move, and waits its own delay",
         {right, left, left, left, left, left, left, left, left, left, left, left},
         {"0:Right", "2:Left", "11:Left"}},
        {"at rest between two pushes the second is a new first move",
         {right, rest, right, right, rest, right},
         {"0:Right", "2:Right", "5:Right"}},
        {"a push inside the dead zone sends nothing and ends the held move",
         {right, {0.3f, 0}, {0.3f, 0}, right, right},
         {"0:Right", "3:Right"}},
    };
    NavigationRecorder* recorder = SelectRecorder();
    for (const Case& c : cases) {
        // One long frame at rest ends the held move of the previous case and leaves its last move
        // too far back to delay the first one here.
        RunAxisFrame(recorder, -1, rest, 1.0f);
        recorder->log.clear();
        // The index serves as the frame number that the expected entries begin with.
        for (size_t i = 0; i < c.frames.size(); ++i) RunAxisFrame(recorder, static_cast<int>(i), c.frames[i], kStep);
        EXPECT_EQ(recorder->log, c.moves) << c.name;
    }
}

TEST_F(SuperInputModuleTest, TheMoveGoesOnlyWithNavigationAndAnUnusedUpdateAndAUsedMoveHoldsBackTheSubmit) {
    struct Case {
        bool customRay;
        bool navigation;
        bool useUpdate;
        bool useMove;
        std::vector<std::string> log;
    };
    // Up and Return arrive in the same frame, and the move is sent before the submit. A used move
    // therefore stops the submit, a used update stops both, and without navigation events neither
    // is sent. The last two cases expect the same with the custom ray off.
    const Case cases[] = {
        {true, true, false, false, {"0:Up", "submit"}},
        {true, true, false, true, {"0:Up"}},
        {true, true, true, false, {}},
        {true, false, false, false, {}},
        {false, true, false, false, {"0:Up", "submit"}},
        {false, true, false, true, {"0:Up"}},
    };
    NavigationRecorder* recorder = SelectRecorder();
    for (const Case& c : cases) {
        module->useCustomRay = c.customRay;
        eventSystem->SetSendNavigationEvents(c.navigation);
        recorder->useUpdate = c.useUpdate;
        recorder->useMove = c.useMove;
        // This frame runs with Return up and the axes at rest, so both are pressed anew in the
        // frame that counts.
        RunAxisFrame(recorder, -1, {0, 0}, 1.0f);
        recorder->log.clear();
        Input::SetKey(KeyCode::Return, true);
        RunAxisFrame(recorder, 0, {0, 1}, 1.0f);
        Input::SetKey(KeyCode::Return, false);
        EXPECT_EQ(recorder->log, c.log) << "custom ray " << c.customRay << ", navigation " << c.navigation
                                        << ", update used " << c.useUpdate << ", move used " << c.useMove;
    }
}

}  // namespace
}  // namespace VadevFramework
