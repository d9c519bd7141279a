/*
 * Drives the browser's navigation bar as a real view on real window models, and checks where its
 * panel stands, which buttons it lights, which events it sends and which voice phrases it
 * registers. A test gets its bar from AddBar, then either sends events through the shared event
 * system or calls the presenter's click handlers directly, and lets time pass in frames counted at
 * 60 a second. Events are noted only from the Record call on, so tests set up their state first
 * and record afterwards. The window list, the event system and the 3DoF flag are shared, which is
 * why several bars can hear the same event and have to sort it by window.
 */
#include "browser/navbar/BrowserNavPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "browser/navbar/BrowserNavView.h"
#include "engine/canvas/Image.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "support/LogCapture.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/SpriteTable.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::ViewEventID;

// Record takes ints, so the event ids are cast here.
constexpr int kOpenWebBrowser = static_cast<int>(ViewEventID::OpenWebBrowser);
constexpr int kCloseWebBrowser = static_cast<int>(ViewEventID::CloseWebBrowser);
constexpr int kFullscreen = static_cast<int>(ViewEventID::OnBrowserFullscreen);
constexpr int kMode = static_cast<int>(ViewEventID::ChangeBrowserMode);
constexpr int kOpenNavFav = static_cast<int>(ViewEventID::OpenNavFav);

class BrowserNavPresenterTest : public BrowserTest {
protected:
    // The 3DoF flag lives in a singleton and would carry over into the next test, so it is
    // switched off here. The views are destroyed and one more frame runs while the base fixture is
    // still up.
    void TearDown() override {
        VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(false);
        for (auto& view : views) view->Destroy();
        RunFrames(1);
        BrowserTest::TearDown();
    }

    // A window for `url` with its bar, created, shown and announced as the current window.
    Nimbo::BrowserNavView& AddBar(const std::string& url = "https://a.com/") {
        // The window comes before its bar, because the bar is meant to take the newest window as
        // its model; two AddBar calls therefore give two bars with different ids.
        List()->CreateNewWebModel(url);
        auto view = VadevFramework::Container::Resolve<VadevFramework::IView>(18);
        views.push_back(view);
        view->Create({});
        RunFrames(2);
        view->Show({});
        RunFrames(20);
        // The new window is last in the list already, but SelectAsFirst announces it even so. This
        // repeats the announcement made at creation, now that the bar exists to hear it.
        List()->SelectAsFirst(List()->WebModelList().back());
        // The reference stays good only while `views` holds the bar. The cast throws if the
        // container resolves 18 to another type.
        return dynamic_cast<Nimbo::BrowserNavView&>(*view);
    }
    static Nimbo::BrowserNavPresenter& Presenter(Nimbo::BrowserNavView& view) {
        return dynamic_cast<Nimbo::BrowserNavPresenter&>(*view.Presenter());
    }
    static std::string Id(Nimbo::BrowserNavView& view) { return Presenter(view).Model()->ID(); }
    template <class Id>
    static void Send(Id id, const Engine::ObjectArray& param = {}) {
        // A template because ids of two enums are sent, ViewEventID and AndroidEventID. Inside it
        // Id names the type and hides the method Id.
        EventSystemManager::Instance().Send(id, param);
    }
    // Adding 0.5 rounds to the nearest frame, so 1.9 s gives 114 frames even if the float product
    // falls just below 114.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Calls the hover component's handler directly, with default pointer data; no ray is cast.
    static void RayLeaves(Nimbo::BrowserNavView& view) {
        Engine::PointerEventData pointer;
        view.Root()
            ->Find("PnlMain/DefaultCanvas")
            ->GetComponent<VadevFramework::UIOnHoverEvent>()
            ->OnPointerExit(pointer);
    }
    static void RayEnters(Nimbo::BrowserNavView& view) {
        Engine::PointerEventData pointer;
        view.Root()
            ->Find("PnlMain/DefaultCanvas")
            ->GetComponent<VadevFramework::UIOnHoverEvent>()
            ->OnPointerEnter(pointer);
    }
    // The pointer resting at the canvas's top edge for `frames` frames, one check a frame.
    static void RestAtCeiling(int frames) {
        // The report is repeated before every frame, so the resting time grows by one frame per
        // round: 14 rounds are about 0.23 s.
        for (int i = 0; i < frames; ++i) {
            Send(ViewEventID::OnReachCeiling, {true});
            RunFrames(1);
        }
    }
    static bool Selected(Nimbo::BrowserNavView& view, const std::string& button) {
        auto* image = view.Root()->Find("PopWindows/" + button + "/normal")->GetComponent<Engine::Image>();
        // The null check comes first, since a button without a sprite would otherwise equal a
        // "BtnSelect" entry missing from the table and count as selected.
        return image->sprite() &&
               image->sprite() == view.Root()->GetComponent<VadevFramework::SpriteTable>()->Get("BtnSelect");
    }

    // Bars in the order they were added; TearDown destroys whatever is still in here.
    std::vector<std::shared_ptr<VadevFramework::IView>> views;
};

// AddBar gives the window an address but no page is reported open, so the close and refresh
// buttons stay off. Mode 1 is the one that goes with the "2D" button.
TEST_F(BrowserNavPresenterTest, TheTemplateHoldsEveryPathAndAShownBarStartsBlankAtItsPlace) {
    Nimbo::BrowserNavView& bar = AddBar();
    for (const std::string& path : Nimbo::BrowserNavView::TemplatePaths())
        EXPECT_NE(bar.Root()->Find(path), nullptr) << path;
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy);
    EXPECT_FALSE(bar.CloseBtn()->activeSelf());
    EXPECT_FALSE(bar.RefreshEnabled());
    EXPECT_FALSE(bar.PopWindowsShown());
    EXPECT_TRUE(Selected(bar, "2D"));
    EXPECT_FALSE(Selected(bar, "3DLR"));
    EXPECT_EQ(Presenter(bar).Mode(), 1);
}

// Outside 3DoF mode the bar slides away two seconds of real time after the
// ray left it, unless the ray comes back first, and a pointer resting at
// the top edge for more than 0.2 s brings it back.
TEST_F(BrowserNavPresenterTest, SlidesAwayTwoSecondsAfterTheRayLeftAndBackFromTheCeiling) {
    Nimbo::BrowserNavView& bar = AddBar();
    RayLeaves(bar);
    RunSeconds(1.5f);
    RayEnters(bar);
    // By now 3 s have passed since the ray left, so a countdown that had not been cancelled would
    // have moved the bar.
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy) << "the ray came back in time";

    RayLeaves(bar);
    RunSeconds(1.9f);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy);
    // 1.9 s and 0.2 s make 2.1 s, just past the two-second mark; the slide itself needs
    // kSlideSeconds more.
    RunSeconds(0.2f + Nimbo::BrowserNavView::kSlideSeconds);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::up_PnlPosy);
    EXPECT_FALSE(Presenter(bar).IsShow());
    EXPECT_FALSE(Presenter(bar).Counting());

    // Ten frames are about 0.17 s. Leaving the edge starts the rest anew; added up, the two rests
    // would be 0.33 s and would bring the bar back.
    RestAtCeiling(10);
    Send(ViewEventID::OnLeaveCeiling);
    RestAtCeiling(10);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::up_PnlPosy) << "two rests of 10 frames are not 0.2 s";
    RestAtCeiling(14);
    RunSeconds(Nimbo::BrowserNavView::kSlideSeconds + 0.1f);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy);
    EXPECT_TRUE(Presenter(bar).IsShow());
}

// The mode is set before the bar is made, so the bar has to take its raised place on being shown,
// without any change event.
TEST_F(BrowserNavPresenterTest, In3DofModeTheBarStandsOutOfTheWayAndIgnoresTheCeilingAndTheRay) {
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(true);
    Nimbo::BrowserNavView& bar = AddBar();
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::up_PnlPosy);
    RayLeaves(bar);
    EXPECT_FALSE(Presenter(bar).Counting());
    Send(ViewEventID::OnOpenWeb);
    // 3 s and then 30 frames (0.5 s) at the edge both exceed the limits that count outside 3DoF
    // mode, 2 s and 0.2 s.
    RunSeconds(3);
    RestAtCeiling(30);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::up_PnlPosy);

    // Leaving 3DoF mode with a page shown starts the countdown.
    Presenter(bar).Model()->SetCurrentUrl(std::string("https://a.com/"));
    // The flag changes before the event goes out, so a handler that reads it on Change3Dof finds
    // the new mode.
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(false);
    Send(VadevFramework::AndroidEventID::Change3Dof);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy);
    EXPECT_TRUE(Presenter(bar).Counting());
}

TEST_F(BrowserNavPresenterTest, The3DButtonShowsTheToastWithoutFullScreenAndTheModesFollowThePage) {
    Nimbo::BrowserNavView& bar = AddBar();
    Record({kMode});
    Presenter(bar).OnVRBtnClick();
    RunFrames(2);
    EXPECT_EQ(IconToast(), "error:FullscreenToast");
    EXPECT_FALSE(bar.PopWindowsShown());

    Send(ViewEventID::OnBrowserFullscreen, {Id(bar), true});
    Presenter(bar).OnVRBtnClick();
    EXPECT_TRUE(bar.PopWindowsShown());
    Presenter(bar).On3DLRBtnClick();
    // The mode goes out when the button is chosen, not when the choice is confirmed.
    EXPECT_EQ(events, (std::vector<std::string>{"ChangeBrowserMode(2)"})) << "at once";
    EXPECT_TRUE(Selected(bar, "3DLR"));
    EXPECT_FALSE(Selected(bar, "2D"));
    Presenter(bar).OnDefiniteClick();
    EXPECT_FALSE(bar.PopWindowsShown());

    Send(ViewEventID::OnBrowserFullscreen, {Id(bar), false});
    // Nothing stands between the two entries, so OnDefiniteClick only closed the pop-up and sent
    // no mode. Leaving full screen is what sends mode 1.
    EXPECT_EQ(events, (std::vector<std::string>{"ChangeBrowserMode(2)", "ChangeBrowserMode(1)"}));
    EXPECT_EQ(Presenter(bar).Mode(), 1);
    EXPECT_TRUE(Selected(bar, "2D"));
    EXPECT_FALSE(Selected(bar, "3DLR"));
}

TEST_F(BrowserNavPresenterTest, ClosingThePageLeavesFullScreenFirstAndLeavesTheBarBlank) {
    Nimbo::BrowserNavView& bar = AddBar();
    const std::string id = Id(bar);
    Send(ViewEventID::OnOpenWeb);
    Send(ViewEventID::OnUrlChange, {id, std::string("https://a.com/")});
    Send(ViewEventID::OnCanGoBack, {id, true});
    EXPECT_TRUE(bar.CloseBtn()->activeSelf());
    EXPECT_TRUE(bar.RefreshEnabled());
    // Recording starts after the page is set up, so the list holds only what closing sends. The
    // full-screen event is sent although this window never went full screen.
    Record({kFullscreen, kCloseWebBrowser});
    Presenter(bar).OnCloseClick();
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnBrowserFullscreen(" + id + ",False)", "CloseWebBrowser(" + id + ")"}));
    EXPECT_FALSE(bar.CloseBtn()->activeSelf());
    EXPECT_FALSE(bar.RefreshEnabled());
    EXPECT_EQ(bar.Url(), "");
    EXPECT_FALSE(Presenter(bar).Counting());
    // 3 s is longer than the two-second countdown, so a bar without a page is seen to stay in
    // place.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(bar.PanelY(), Nimbo::BrowserNavView::def_PnlPosy);
}

// Reports of another window, or without their parameters, change nothing.
TEST_F(BrowserNavPresenterTest, AnotherWindowsReportsAndReportsWithoutParametersAreIgnored) {
    Nimbo::BrowserNavView& mine = AddBar("https://a.com/");
    Nimbo::BrowserNavView& other = AddBar("https://b.com/");
    const std::string otherId = Id(other);
    struct Report {
        ViewEventID id;
        Engine::ObjectArray param;
    };
    // The first five entries carry the other window's id and the last four lack parameters;
    // {Id(mine)} names the right window but brings no flag.
    const Report reports[] = {
        {ViewEventID::OnUrlChange, {otherId, std::string("https://b.com/page")}},
        {ViewEventID::OnCanGoBack, {otherId, true}},
        {ViewEventID::OnCanGoForward, {otherId, true}},
        {ViewEventID::OnReceivedIcon, {otherId}},
        {ViewEventID::OnBrowserFullscreen, {otherId, true}},
        {ViewEventID::OnUrlChange, {}},
        {ViewEventID::OnCanGoBack, {}},
        {ViewEventID::OnCanGoBack, {Id(mine)}},
        {ViewEventID::OnBrowserFullscreen, {}},
    };
    Presenter(mine).Model()->SetCurrentIconPath(std::string());
    for (const Report& report : reports) Send(report.id, report.param);
    EXPECT_EQ(mine.Url(), "");
    // The other bar did take its address, which shows that the reports were delivered and that the
    // first bar passed them over.
    EXPECT_EQ(other.Url(), "https://b.com/page");
    EXPECT_FALSE(mine.Root()
                     ->Find("PnlMain/DefaultCanvas/BtnRoot/BtnBack/BtnBack")
                     ->GetComponent<VadevFramework::UIOnHoverTap>()
                     ->interactable());
    EXPECT_EQ(Presenter(mine).Model()->CurrentIconPath(), std::string());
    // The pop-up opens only in full screen, so this click reveals whether the bar believes its
    // window is full screen.
    Presenter(mine).OnVRBtnClick();
    EXPECT_FALSE(mine.PopWindowsShown()) << "the other window's full screen is not this one's";
}

TEST_F(BrowserNavPresenterTest, FavouritesHaveTheirVoiceWordsWhileShownAndTheWordOpensTheSite) {
    AddFavourite("Alpha", "https://alpha.example/");
    AddFavourite("Beta", "https://beta.example/");
    Nimbo::BrowserNavView& bar = AddBar();
    // Showing the bar registers one phrase per stored favourite, "OpenVoice " followed by its
    // name.
    EXPECT_EQ(m_Voice->Phrases(), (std::vector<std::string>{"OpenVoice Alpha", "OpenVoice Beta"}));

    auto gamma = AddFavourite("Gamma", "https://gamma.example/");
    // An added favourite arrives as the record itself, a deleted one by its name alone.
    Send(ViewEventID::OnAddFav, {Engine::Value::FromObject(gamma)});
    Send(ViewEventID::OnDelectFav, {std::string("Alpha")});
    EXPECT_EQ(m_Voice->Phrases(), (std::vector<std::string>{"OpenVoice Beta", "OpenVoice Gamma"}));

    Record({kOpenWebBrowser});
    m_Voice->SayPhrase("OpenVoice Gamma");
    EXPECT_EQ(Presenter(bar).Model()->OriURL(), "https://gamma.example/");
    EXPECT_EQ(events, (std::vector<std::string>{"OpenWebBrowser(" + Id(bar) + ")"}));

    bar.Hide({});
    RunFrames(30);
    EXPECT_TRUE(m_Voice->Phrases().empty());
}

// A bar destroyed while shown leaves words in the registry that do nothing.
TEST_F(BrowserNavPresenterTest, TheWordsOfABarDestroyedWhileShownDoNothing) {
    AddFavourite("Alpha", "https://alpha.example/");
    AddBar();
    ASSERT_EQ(m_Voice->Phrases(), (std::vector<std::string>{"OpenVoice Alpha"}));
    // Destroyed without Hide, which is what would have taken the phrases out. Clearing `views`
    // then drops the fixture's own hold on the bar, so the phrase is spoken with the bar gone.
    views.back()->Destroy();
    views.clear();
    RunFrames(2);
    Record({kOpenWebBrowser});
    m_Voice->SayPhrase("OpenVoice Alpha");
    EXPECT_TRUE(events.empty());
}

// Adding and deleting favourites reach only the current window's bar.
TEST_F(BrowserNavPresenterTest, OnlyTheCurrentWindowsBarTakesAddedAndDeletedFavourites) {
    Nimbo::BrowserNavView& first = AddBar("https://a.com/");
    AddBar("https://b.com/");
    // The favourite is stored after both bars were shown, so neither registered it on showing and
    // the phrase can come only from OnAddFav.
    auto record = AddFavourite("Delta", "https://delta.example/");
    Send(ViewEventID::OnAddFav, {Engine::Value::FromObject(record)});
    EXPECT_EQ(m_Voice->Phrases(), (std::vector<std::string>{"OpenVoice Delta"})) << "one bar registered it";
    // OnOpenWeb names no window, so the first bar's window is made current before it is sent.
    List()->SelectAsFirst(Presenter(first).Model());
    Send(ViewEventID::OnOpenWeb);
    EXPECT_TRUE(first.CloseBtn()->activeSelf());
}

// A typed address goes to the window as typed when the window's load takes
// it; one the load would refuse leaves the window and the frame alone.
TEST_F(BrowserNavPresenterTest, ATypedAddressReachesTheWindowOnlyWhenItsLoadWouldTakeIt) {
    Nimbo::BrowserNavView& bar = AddBar();
    const auto model = Presenter(bar).Model();
    struct Typed {
        std::string text;
        bool taken;
    };
    // Accepted text is stored untrimmed, spaces included; trimming is left to the model's LoadUrl.
    // Empty text counts as taken, in line with LoadUrl, which loads nothing for it but logs no
    // refusal.
    const Typed cases[] = {
        {"example.com", true},
        {"  http://example.com/a?b=1 ", true},
        {"javascript:alert(document.cookie)", false},
        {"file:///data/data/secret", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"", true},
    };
    for (const Typed& typed : cases) {
        // A known address is put back before each case, so a refused one shows as no change.
        model->SetOriURL(std::string("https://before.example/"));
        events.clear();
        // Record registers anew in each round; with the earlier registrations left in place, one
        // event would be noted more than once.
        m_Events.UnRegisterAll();
        Record({kOpenWebBrowser});
        // A fresh capture per case, so a refusal logged in an earlier round cannot satisfy this
        // one.
        LogCapture log;
        Presenter(bar).EndEditorUrl(typed.text);
        if (typed.taken) {
            EXPECT_EQ(model->OriURL(), typed.text);
            EXPECT_EQ(events, (std::vector<std::string>{"OpenWebBrowser(" + model->ID() + ")"})) << typed.text;
        } else {
            EXPECT_EQ(model->OriURL(), "https://before.example/") << typed.text;
            EXPECT_TRUE(events.empty()) << typed.text;
            EXPECT_TRUE(log.Contains("BrowserNavPresenter.EndEditorUrl: refused the typed address")) << typed.text;
        }
    }
}

TEST_F(BrowserNavPresenterTest, TheFavouritesButtonTogglesThePanelOfItsWindow) {
    Nimbo::BrowserNavView& bar = AddBar();
    Record({kOpenNavFav});
    Presenter(bar).OnFavBtnClick();
    // The button asks for the opposite of the model's flag, so setting it by hand turns the next
    // request from True to False.
    Presenter(bar).Model()->SetIsShowNavFav(true);
    Presenter(bar).OnFavBtnClick();
    EXPECT_EQ(events,
              (std::vector<std::string>{"OpenNavFav(" + Id(bar) + ",True)", "OpenNavFav(" + Id(bar) + ",False)"}));
}

}  // namespace
}  // namespace NimboTest
