#include "browser/web/WebBrowserNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "browser/web/WebBrowserModel.h"
#include "browser/web/WebBrowserView.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/core/Container.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "support/LogCapture.h"
#include "ui/input/SuperPointerListener.h"

namespace NimboTest {
namespace {

using Nimbo::WebBrowserNode;

// Where the ray's hit lies on the page, as fractions from the top-left corner.
TEST(WebBrowserNode, SpacePercentRunsFromTheTopLeftToTheBottomRightCorner) {
    // bottom-left, top-left, top-right, bottom-right
    const WebBrowserNode::Corners corners{glm::vec3(-100, -50, 3), glm::vec3(-100, 50, 3), glm::vec3(100, 50, 3),
                                          glm::vec3(100, -50, 3)};
    struct Case {
        glm::vec2 hover, expected;
    };
    const Case cases[] = {
        {{-100, 50}, {0, 0}},       {{100, -50}, {1, 1}},  {{0, 0}, {0.5f, 0.5f}},
        {{50, 25}, {0.75f, 0.25f}}, {{-100, -50}, {0, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 at = WebBrowserNode::SpacePercent(c.hover, corners);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.hover.x << "," << c.hover.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.hover.x << "," << c.hover.y;
    }
}

// The touch's phase is its action, but a one-finger move with the space ray
// off is 10000.
TEST(WebBrowserNode, ActionCodes) {
    struct Case {
        Engine::TouchPhase phase;
        int fingers;
        bool spaceRay;
        int action;
    };
    using P = Engine::TouchPhase;
    const Case cases[] = {
        {P::Moved, 1, false, 10000}, {P::Moved, 2, false, 1},      {P::Moved, 1, true, 1},  {P::Moved, 3, true, 1},
        {P::Began, 1, false, 0},     {P::Stationary, 1, false, 2}, {P::Ended, 1, false, 3}, {P::Canceled, 2, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebBrowserNode::Action(static_cast<int>(c.phase), c.fingers, c.spaceRay), c.action)
            << static_cast<int>(c.phase) << " with " << c.fingers << (c.spaceRay ? " and the space ray" : "");
}

class WebBrowserNodeTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        view = VadevFramework::Container::Resolve<VadevFramework::IView>(19);
        ASSERT_TRUE(view);
        view->Create({});
        RunFrames(2);
        node = dynamic_cast<Nimbo::WebBrowserView&>(*view).Node();
        ASSERT_NE(node, nullptr);
        model = Model("https://example.com/");
    }
    void TearDown() override {
        Engine::Input::SetTouches({});
        view->Destroy();
        RunFrames(1);
        BrowserTest::TearDown();
    }
    static std::shared_ptr<Nimbo::WebBrowserModel> Model(const std::string& url) {
        auto made = std::make_shared<Nimbo::WebBrowserModel>();
        made->SetID("id-" + url);
        made->SetOriURL(url);
        return made;
    }
    // A hit at the page's fractions (x, y) from its top-left corner, on the page or on `other`.
    void Hover(float x, float y, Engine::GameObject* other = nullptr) {
        const auto corners = static_cast<Engine::RectTransform*>(node->transform())->GetWorldCorners();
        Engine::RaycastResult hit;
        hit.gameObject = Engine::Ref<Engine::GameObject>(other ? other : node->gameObject());
        hit.worldPosition = corners[1] + x * (corners[3] - corners[1]);
        hit.worldPosition.y = corners[1].y + y * (corners[3].y - corners[1].y);
        VadevFramework::SuperPointerListener::OnPointerHoverEvent.Invoke(hit, hit.gameObject.Get());
    }
    static void Touch(Engine::TouchPhase phase, int fingers = 1) {
        std::vector<Engine::Touch> touches;
        for (int i = 0; i < fingers; ++i) touches.push_back({i, glm::vec2(300.7f + i, 120.2f), phase});
        Engine::Input::SetTouches(touches);
        RunFrames(1);  // fed touches count from the next frame
    }
    // The calls but the frames' picture refreshes.
    std::vector<std::string> InputCalls() {
        std::vector<std::string> calls = WebCalls(true);
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("updateTexture"); });
        return calls;
    }
    static bool Tap() {
        return VadevFramework::EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnSimpleTap);
    }

    std::shared_ptr<VadevFramework::IView> view;
    WebBrowserNode* node = nullptr;
    std::shared_ptr<Nimbo::WebBrowserModel> model;
};

// An open page shows the model's picture every frame, takes the phone's
// touches where the ray rests on it (hits elsewhere are ignored, as is the
// ray without a finger down), and the select key's tap at the last hover
// position while the ray is over it.
TEST_F(WebBrowserNodeTest, AnOpenPageTakesTouchesAndTapsWhereTheRayRests) {
    node->OpenWindow(model);
    RunFrames(2);
    EXPECT_TRUE(model->Texture());
    EXPECT_EQ(node->Raw()->texture(), model->Texture());
    WebCalls();

    Hover(0.25f, 0.5f);  // no finger down
    Touch(Engine::TouchPhase::Moved);
    Hover(0.25f, 0.75f);
    Touch(Engine::TouchPhase::Moved, 2);
    Hover(0.5f, 0.5f);
    auto other = Engine::GameObject::Create("Frame");
    Hover(0.5f, 0.5f, other);
    EXPECT_EQ(InputCalls(),
              (std::vector<std::string>{"TouchEvent [0.25,0.75,10000,300,120]", "TouchEvent [0.5,0.5,1,300,120]"}));

    Engine::PointerEventData pointer;
    EXPECT_FALSE(Tap()) << "no tap before the ray enters the page";
    node->OnPointerEnter(pointer);
    Tap();
    node->OnPointerExit(pointer);
    Tap();
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"clickEvent [0.5,0.5]"}));
}

// Opening an open surface with another model switches to it and loads its
// address without hearing the ray twice; closing closes the page and stops
// the hover; a model without address opens without a load.
TEST_F(WebBrowserNodeTest, ReopeningSwitchesTheModelAndClosingStopsTheInput) {
    node->OpenWindow(model);
    auto second = Model("https://example.org/");
    node->OpenWindow(second);
    EXPECT_EQ(node->Model(), second);
    EXPECT_EQ(WebCalls(true).back(), R"(loadUrl ["https://example.org/","id-https://example.org/"])");
    Touch(Engine::TouchPhase::Stationary);
    InputCalls();
    Hover(0.5f, 0.5f);
    EXPECT_EQ(InputCalls(), (std::vector<std::string>{"TouchEvent [0.5,0.5,2,300,120]"}))
        << "one touch event for one hover";

    node->CloseWindow();
    EXPECT_FALSE(node->IsOpenWindow);
    Hover(0.5f, 0.5f);
    RunFrames(1);
    EXPECT_EQ(WebCalls(), (std::vector<std::string>{"closeWindow"})) << "no refresh, no touch once closed";

    auto blank = std::make_shared<Nimbo::WebBrowserModel>();
    node->OpenWindow(blank);
    EXPECT_TRUE(node->IsOpenWindow);
    EXPECT_TRUE(InputCalls().empty());
}

// A failing web view is logged where the frame, the ray's hover and the
// select key meet it; the tap's sender does not see it.
TEST_F(WebBrowserNodeTest, AFailingWebViewIsLoggedAndTheInputGoesOn) {
    node->OpenWindow(model);
    Engine::PointerEventData pointer;
    node->OnPointerEnter(pointer);
    Touch(Engine::TouchPhase::Began);
    m_Side.Stop();  // every bridge call now fails
    LogCapture log;
    EXPECT_NO_THROW(Hover(0.5f, 0.5f));
    EXPECT_NO_THROW(Tap());
    EXPECT_NO_THROW(node->OnBackBtnDown());
    RunFrames(1);
    for (const char* where : {"SendWindowMessage", "TapEvent", "SendBackEvent", "UpdateTexture"})
        EXPECT_TRUE(log.Contains(std::string("WebBrowserNode.") + where + ": the web view failed")) << where;
    node->OnPointerExit(pointer);
}

}  // namespace
}  // namespace NimboTest
