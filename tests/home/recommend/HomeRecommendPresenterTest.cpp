/*
 * Runs the recommend page against a local cloud: a test writes the media answer, opens the page
 * from the dock's button, waits until the list is built or an error toast appears, and then checks
 * blocks, words, arrow and listeners. Known groups become blocks below a title, and their cards
 * get a word each that opens them. Answers arrive later than the request and belong to one showing
 * of the page, so late and repeated ones are tested apart. The page adds listeners to shared
 * singletons, which is why several tests compare counts taken before it opened with counts after
 * it closed.
 */
#include "home/recommend/HomeRecommendPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/textures/TextureLoader.h"
#include "home/HomeTest.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/recommend/HomeRecommendView.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/touch/GestureSource.h"
#include "shell/cards/CardA1HoverSetting.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/ICommand.h"
#include "shell/navigation/BackLogic.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"
#include "ui/widgets/CarouselImage.h"

namespace NimboTest {
namespace {

using Nimbo::HomeRecommendPresenter;
using nlohmann::json;
using VadevFramework::UIManager;

constexpr int kRecommendPage = 1;

// A group of `cards` cards titled "<type> <i>" (source 1, a deep link, no pictures).
json Group(const std::string& type, const std::string& name, int cards) {
    json group{{"resourceId", 1}, {"type", type}, {"name", name}, {"cardContents", json::array()}};
    // The first card differs from the rest: it has source 0 and a web address, which leads to the
    // WebBrowser command, while the later ones have source 1 and an app link. A test can therefore
    // reach both ways of opening with a group of two.
    for (int i = 0; i < cards; ++i)
        group["cardContents"].push_back({{"title", type + " " + std::to_string(i)},
                                         {"subTitle", "sub"},
                                         {"rate", "8"},
                                         {"source", i == 0 ? 0 : 1},
                                         {"resourceUrl", i == 0 ? "https://cinema.example/" + type : "mgpvr://" + type},
                                         {"postImage", ""}});
    return group;
}

json FullAnswer() {
    // Four types the page draws and one, B-9, that it does not. The drawn groups hold 3 + 2 + 2 +
    // 2 = 9 cards, which is the number of card words expected.
    return json::array({Group("A-1", "", 3), Group("A-2", "", 2), Group("A-3", "Short films", 2),
                        Group("A-4", "Documentaries", 2), Group("B-9", "Elsewhere", 1)});
}

class WebCommand : public Nimbo::ICommand {
public:
    explicit WebCommand(std::string url) : m_Url(std::move(url)) {}
    void Execute() override { Opened().push_back(m_Url); }
    // Shared by all commands, so an opened address can still be read when the command that noted
    // it is gone. SetUp empties it, as it also outlives the test.
    static std::vector<std::string>& Opened() {
        static std::vector<std::string> opened;
        return opened;
    }
    void Undo() override {}

private:
    std::string m_Url;
};

// The recommend page over its shipped templates and a local cloud whose
// media display answers what the test wrote.
class HomeRecommendPresenterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // OpenPage takes a toast text as a sign that the query failed, so one left from an earlier
        // test would end its wait too early.
        Nimbo::Toast::Reset();
        WebCommand::Opened().clear();
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_Data.path().string());
        // The endpoints below are made from the address of this cloud, so nothing after this line
        // makes sense if it did not start.
        ASSERT_TRUE(m_Cloud->Start());
        using VadevFramework::NetworkModule::CloudEndpoints;
        CloudEndpoints::Install(CloudEndpoints::Local(m_Cloud->BaseUrl()));
        // The mode shows up in the request: it gives the path its leading /release.
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
        // Replaces the browser by a command that only notes the address, so that no test leaves
        // the program.
        Nimbo::CommandFactory::Provide("WebBrowser",
                                       Nimbo::CommandFactory::TextBuilder([](const std::string& url, Nimbo::UseType) {
                                           return std::make_shared<WebCommand>(url);
                                       }));
    }
    void TearDown() override {
        // Texture loading is shut down first, while the page and the cloud still exist. The cloud
        // goes after the base fixture has taken down the views, and the endpoints that name its
        // address are removed last.
        VadevFramework::TextureLoader::Shutdown();
        HomeTest::TearDown();
        m_Cloud.reset();
        VadevFramework::NetworkModule::CloudEndpoints::Install({});
        Nimbo::Toast::Reset();
    }

    // Has to be called before the page opens, as the cloud serves this file. The groups sit under
    // object, inside an envelope whose code reports success; a later call replaces the answer for
    // the next showing.
    void Answer(const json& groups) {
        m_Data.Write(
            "media/home.json",
            json{{"code", "0"}, {"errorCode", nullptr}, {"message", "ok"}, {"requestId", "r"}, {"object", groups}}
                .dump());
    }
    // The home, then the page from the dock's button; waits for the cloud's answer.
    void OpenPage() {
        ShowHome();
        HomeTest::Presenter().OnRecommendBtnClick();
        ASSERT_TRUE(Shown(kRecommendPage));
        // Ends on success or on an error toast, so tests of failing queries can use this helper as
        // well.
        ASSERT_TRUE(RunFramesUntil([] { return HomeRecommendPresenter::IsInitRecommendList || !LastToast().empty(); }));
        // Further frames for the layout and the first animations, on which checks of sizes and of
        // the arrow depend.
        RunFrames(30);
    }
    Nimbo::HomeRecommendView& Page() {
        return dynamic_cast<Nimbo::HomeRecommendView&>(*UIManager::Instance().State().HeldView(kRecommendPage));
    }
    HomeRecommendPresenter& Recommend() { return dynamic_cast<HomeRecommendPresenter&>(*Page().Presenter()); }
    // The live children of the content, by name.
    std::vector<std::string> Blocks() {
        // childCount also counts children that are destroyed but still attached; they are left
        // out, so a cleared block does not appear in the result.
        std::vector<std::string> names;
        Engine::Transform* content = Page().Content();
        for (int i = 0; i < content->childCount(); ++i)
            if (content->GetChild(i)->IsAlive()) names.push_back(content->GetChild(i)->gameObject()->name());
        return names;
    }
    Engine::Transform* Block(const std::string& name) { return Page().Content()->Find(name); }
    // Empty as long as no toast was shown since the last reset.
    static std::string LastToast() { return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content(); }
    bool ArrowShown() { return VadevFramework::CanvasGroupExtends::IsActive(Page().BottomArrow()); }
    void Say(const std::string& word) {
        // Searched from the end, because a word can be registered more than once. The return
        // leaves the loop right after the action, so it does no harm if the action changes the
        // list.
        for (auto at = m_Voice->actions.rbegin(); at != m_Voice->actions.rend(); ++at)
            if (at->first == word) return at->second();  // the latest registration
        ADD_FAILURE() << "no word " << word;
    }

    // Declared before the cloud that serves it. Members are destroyed in reverse order, so the
    // folder outlives the cloud even if TearDown did not get to release it.
    TempFolder m_Data;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    LogCapture m_Log;
};

// The two page words come first, then the nine card words in the order of the answer.
const std::vector<std::string> kFullWords{"PageUpVoice+",    "PageDownVoice+",  "OpenVoice+A-1 0", "OpenVoice+A-1 1",
                                          "OpenVoice+A-1 2", "OpenVoice+A-2 0", "OpenVoice+A-2 1", "OpenVoice+A-3 0",
                                          "OpenVoice+A-3 1", "OpenVoice+A-4 0", "OpenVoice+A-4 1"};

TEST_F(HomeRecommendPresenterTest, TheDockButtonShowsTheTitleAndABlockPerKnownGroupInAnswerOrder) {
    Answer(FullAnswer());
    OpenPage();
    Engine::Transform* root = Engine::GameObject::Find("HomeRecommendView(Clone)")->transform();
    for (const std::string& path : Nimbo::HomeRecommendView::TemplatePaths())
        EXPECT_NE(root->Find(path), nullptr) << path;
    // Blocks follow the answer, not the letters of their names: A-1 becomes CardA, A-2 CardD, A-3
    // CardB and A-4 CardC. B-9 leaves no gap.
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"CardCinemaTitle(Clone)", "CardA", "CardD", "CardB", "CardC"}));
    EXPECT_EQ(Block("CardB")->Find("Mask")->childCount(), 2);
    EXPECT_EQ(Block("CardB")->Find("Title/TitleText")->GetComponent<Engine::Text>()->text(), "Short films");
    EXPECT_EQ(Block("CardA")->Find("Mask")->GetComponent<VadevFramework::CarouselImage>()->CellCount(), 3);
    EXPECT_EQ(m_Voice->words, kFullWords) << "no word for the card of the group the page does not draw";
    const auto requests = m_Cloud->Requests();
    // One showing must send one query. The assertion also guards the indexing below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/release/mobile/v2.1/media/display");
    // Compared as text, so the order of the keys and the spacing count too.
    EXPECT_EQ(requests[0].body, R"({"intent":"nimbo","language":"en","skillId":"home"})");
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(HomeRecommendPresenterTest, ThreeCardsGiveThreeIndexBarsAndTheCurrentOneIsWideAndOpaque) {
    Answer(json::array({Group("A-1", "", 3)}));
    OpenPage();
    Engine::Transform* bars = Block("CardA")->Find("SelectBar");
    ASSERT_EQ(bars->childCount(), 3);
    auto look = [&](int i) {
        auto* bar = static_cast<Engine::RectTransform*>(bars->GetChild(i));
        return std::to_string(static_cast<int>(bar->sizeDelta().x)) + "x" +
               std::to_string(static_cast<int>(bar->sizeDelta().y)) + "@" +
               std::to_string(bar->GetComponent<Engine::Image>()->color().a).substr(0, 3);
    };
    // The bars are named by their index, counted from 0.
    EXPECT_EQ(bars->GetChild(2)->gameObject()->name(), "2");
    EXPECT_EQ(look(0), "30x10@1.0");
    EXPECT_EQ(look(1), "10x10@0.5");
    bars->GetChild(2)->GetComponent<Engine::Button>()->onClick.Invoke();
    // Time for the carousel to move and for the bars to take on their new look.
    RunFrames(60);
    EXPECT_EQ(look(2), "30x10@1.0");
    EXPECT_EQ(look(0), "10x10@0.5");
    EXPECT_EQ(look(1), "10x10@0.5");
}

TEST_F(HomeRecommendPresenterTest, AnAnswerOfOnlyUnknownGroupsBuildsNoBlockButRegistersThePageWords) {
    Answer(json::array({Group("B-2", "Store", 2), Group("X", "", 1)}));
    OpenPage();
    // An answer without a drawable group still counts as a success: the list is marked as built
    // and no error is shown, unlike after a failed query, where the page words are missing too.
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"CardCinemaTitle(Clone)"}));
    EXPECT_EQ(m_Voice->words, (std::vector<std::string>{"PageUpVoice+", "PageDownVoice+"}));
    EXPECT_TRUE(HomeRecommendPresenter::IsInitRecommendList);
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(HomeRecommendPresenterTest, ARowWithoutANameIsCompactAndItsCardsMoveUp) {
    struct Case {
        std::string type;
        std::string name;
        std::string block;
        glm::vec2 size;
        glm::vec2 maskPlace;
    };
    // Without a name CardB is 290 - 237 = 53 lower and CardC 500 - 426 = 74, and in both the cards
    // move up by 13, from -25 to -12. A name of only a blank and a tab counts as none.
    const Case cases[] = {
        {"A-3", "", "CardB", {1848, 237}, {0, -12}},      {"A-3", " \t", "CardB", {1848, 237}, {0, -12}},
        {"A-3", "Named", "CardB", {1848, 290}, {0, -25}}, {"A-4", "", "CardC", {1848, 426}, {0, -12}},
        {"A-4", "Named", "CardC", {1848, 500}, {0, -25}},
    };
    for (const Case& c : cases) {
        Answer(json::array({Group(c.type, c.name, 1)}));
        OpenPage();
        auto* block = static_cast<Engine::RectTransform*>(Block(c.block));
        ASSERT_NE(block, nullptr) << c.type << " '" << c.name << "'";
        EXPECT_EQ(block->sizeDelta(), c.size) << c.type << " '" << c.name << "'";
        EXPECT_EQ(static_cast<Engine::RectTransform*>(block->Find("Mask"))->anchoredPosition(), c.maskPlace)
            << c.type << " '" << c.name << "'";
        // The page is destroyed and not just hidden, so that the next case builds its block from
        // the new answer.
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(2);
    }
}

TEST_F(HomeRecommendPresenterTest, TheQueryAsksInEnglishOnlyForANonZeroLanguageNumber) {
    struct Case {
        std::string table;  // the "LanguageEnum" row, none when empty
        std::string language;
    };
    // A number other than 0 gives en. Zero, a missing row and a text that is no number all fall
    // back to zh.
    for (const Case& c : {Case{"LanguageEnum\t1", "en"}, Case{"LanguageEnum\t2", "en"}, Case{"LanguageEnum\t0", "zh"},
                          Case{"", "zh"}, Case{"LanguageEnum\tx", "zh"}}) {
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\n" + c.table + "\n");
        EXPECT_EQ(HomeRecommendPresenter::QueryLanguage(), c.language) << c.table;
    }
    // The last table, whose number is an x, is still loaded, so the real request has to ask for
    // zh.
    Answer(FullAnswer());
    OpenPage();
    EXPECT_EQ(m_Cloud->Requests().at(0).body, R"({"intent":"nimbo","language":"zh","skillId":"home"})");
}

TEST_F(HomeRecommendPresenterTest, ASecondAnswerForOneShowingShowsTheErrorAndBuildsNothing) {
    Answer(FullAnswer());
    OpenPage();
    // A valid answer with a group the page could draw, so that nothing but its being the second
    // one can be the reason to refuse it.
    auto again = Nimbo::IHomeRecommendModel::Result{};
    again.Object = std::vector<VadevFramework::NetworkModule::MediaDisplayData>(1);
    again.Object->front().type = "A-3";
    Recommend().OnMediaDisplay(Recommend().Showing(), true,
                               std::make_shared<Nimbo::IHomeRecommendModel::Result>(again));
    EXPECT_EQ(LastToast(), "CinemaError");
    // The title and the four blocks of the first answer; the second added none.
    EXPECT_EQ(Blocks().size(), 5u);
    EXPECT_EQ(m_Voice->words, kFullWords);
}

// An answer that comes after its showing ended would build blocks and
// register card words on a hidden page, live on the screens after it.
TEST_F(HomeRecommendPresenterTest, AnAnswerAfterItsShowingEndedIsDropped) {
    Answer(FullAnswer());
    ShowHome();
    HomeTest::Presenter().OnRecommendBtnClick();
    // Quit directly after the click, with no frame in between, so the answer can only come after
    // the showing has ended.
    UIManager::Instance().Quit(kRecommendPage, VadevFramework::QuitOptions::LeaveStack);
    // A dropped answer changes nothing on screen, so the log line is the sign that it has arrived.
    // Without this wait the checks below could pass before it came.
    ASSERT_TRUE(RunFramesUntil([this] { return m_Log.Contains("an answer for a showing that has ended is dropped"); }));
    RunFrames(5);
    EXPECT_TRUE(m_Voice->words.empty());
    EXPECT_FALSE(HomeRecommendPresenter::IsInitRecommendList);
    EXPECT_TRUE(LastToast().empty());

    HomeTest::Presenter().OnRecommendBtnClick();  // shown again: a new showing
    // Showing() goes up by one with each showing, so one less names the showing that was quit
    // above.
    const unsigned ended = Recommend().Showing() - 1;
    ASSERT_TRUE(RunFramesUntil([] { return HomeRecommendPresenter::IsInitRecommendList; }));
    // Were it taken for the current showing, this would be a second answer and bring up the error
    // toast.
    Recommend().OnMediaDisplay(ended, true, std::make_shared<Nimbo::IHomeRecommendModel::Result>());
    EXPECT_TRUE(LastToast().empty()) << "the earlier showing's answer is no second answer of this one";
    EXPECT_EQ(m_Voice->words, kFullWords);
}

TEST_F(HomeRecommendPresenterTest, AFailedQueryShowsTheErrorAndOnlyTheTitle) {
    Answer(FullAnswer());
    // The file with the full answer is in place, but the cloud replies with status 500, so only
    // the failure can explain the missing blocks.
    m_Cloud->SetFaults({.errorStatus = 500});
    OpenPage();
    EXPECT_EQ(LastToast(), "CinemaError");
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"CardCinemaTitle(Clone)"}));
    EXPECT_TRUE(m_Voice->words.empty());
}

TEST_F(HomeRecommendPresenterTest, TheBottomArrowShowsOnlyForATallPageAndGoesOnAnyMoveDown) {
    Answer(json::array({Group("A-3", "Short", 2)}));
    OpenPage();
    EXPECT_FALSE(ArrowShown()) << "a page within 1080 has nothing below";
    // Takes the short page down, so that the cases below start from a new page with the tall
    // answer.
    UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(2);

    struct Case {
        const char* move;
        std::function<void()> run;
    };
    // Each move is made on a page of its own, because the arrow is gone after the first one.
    const Case cases[] = {
        {"reaching the floor",
         [] { VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnReachFloor); }},
        {"the page-down word", [this] { Say("PageDownVoice+"); }},
        {"a swipe", [] { VadevFramework::TouchEventController::Instance().On2FingerSwipe.Invoke(); }},
    };
    Answer(FullAnswer());
    for (const Case& c : cases) {
        OpenPage();
        EXPECT_TRUE(ArrowShown()) << c.move;
        c.run();
        // No frame runs after the move: the arrow has to go within the call.
        EXPECT_FALSE(ArrowShown()) << c.move;
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(2);
    }
}

TEST_F(HomeRecommendPresenterTest, ACardOpensByItsWordAndHidingRemovesEveryWordAndHandler) {
    Answer(FullAnswer());
    // Counted before the page opens. Other parts may have listeners and handlers of their own, so
    // the page has to bring the counts back to these and not to zero.
    const int swipes = VadevFramework::TouchEventController::Instance().On2FingerSwipe.ListenerCount();
    const size_t handlers = Nimbo::BackLogic::Instance().Handlers().size();
    OpenPage();
    Say("OpenVoice+A-2 0");
    EXPECT_EQ(WebCommand::Opened(), (std::vector<std::string>{"https://cinema.example/A-2"}));
    // Card 1 has an app link, and the app is not installed here: a toast tells so and no address
    // is opened.
    Say("OpenVoice+A-2 1");
    EXPECT_EQ(LastToast(), "NotInstalledMIGU");

    UIManager::Instance().Pop();
    RunFrames(30);
    EXPECT_FALSE(Shown(kRecommendPage));
    // Looked up word by word, because the list may hold words of the screen that is shown again;
    // only the page's own must be gone.
    for (const std::string& word : kFullWords)
        EXPECT_EQ(std::count(m_Voice->words.begin(), m_Voice->words.end(), word), 0) << word;
    EXPECT_EQ(VadevFramework::TouchEventController::Instance().On2FingerSwipe.ListenerCount(), swipes);
    EXPECT_EQ(Nimbo::BackLogic::Instance().Handlers().size(), handlers);
}

TEST_F(HomeRecommendPresenterTest, TheSwipeFollowsTheSpaceRayModeAndTheBackKeyLeavesThePage) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    auto& threeDof = VadevFramework::ThreeDofManager::Instance();
    // The page starts in the normal mode, so that it listens to two fingers first and the switch
    // below is a real change.
    threeDof.SetIsSpaceRayEnable(false);
    Answer(FullAnswer());
    OpenPage();
    // The mode is set before the event is sent, so that a handler that asks the manager and one
    // that reads the parameter find the same value.
    threeDof.SetIsSpaceRayEnable(true);
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnSpaceMode, {true});
    // The change of mode is no move and must leave the arrow; the next check depends on it being
    // there.
    ASSERT_TRUE(ArrowShown());
    touch.On2FingerSwipe.Invoke();
    EXPECT_TRUE(ArrowShown()) << "in space-ray mode the page's swipe is one finger's";
    touch.OnSwipe.Invoke();
    EXPECT_FALSE(ArrowShown());
    // The manager is a singleton, so the mode is put back for whatever runs next.
    threeDof.SetIsSpaceRayEnable(false);

    Recommend().OnBackBtnDown();
    RunFrames(30);
    EXPECT_FALSE(Shown(kRecommendPage));
    EXPECT_TRUE(Shown(24)) << "back on the desktop";
}

// The pointer on the first carousel stops its automatic steps and lets two
// fingers page it; a block cleared while the pointer rests on it leaves no
// listener behind.
TEST_F(HomeRecommendPresenterTest, TheFirstCarouselPausesUnderThePointerAndItsBlockLeavesNoListener) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    // The count without the page. The checks below add to it: 2 with page and carousel listening,
    // 1 with the page alone, 0 once both are gone.
    const int twoFingers = touch.On2FingerSwipe.ListenerCount();
    Answer(json::array({Group("A-1", "", 3)}));
    OpenPage();
    auto* hover = Block("CardA")->GetComponent<Nimbo::CardA1HoverSetting>();
    ASSERT_NE(hover, nullptr);
    hover->OnPointerEnter();
    EXPECT_FALSE(hover->Carousel()->mAutoLoop);
    EXPECT_EQ(touch.On2FingerSwipe.ListenerCount(), twoFingers + 2) << "the page's swipe and the carousel's";
    // Fingers to the left go one cell on, to the right one back, and a movement of 0 keeps the
    // cell. The automatic steps are off here, so the index can change only by these swipes.
    for (auto [dx, index] : {std::pair{-30.0f, 1}, std::pair{0.0f, 1}, std::pair{30.0f, 0}}) {
        Platform::GestureSource::Feed({2, Platform::GestureKind::Swipe, Platform::SwipeDirection::None, {}, {dx, 0}});
        RunFrames(40);
        EXPECT_EQ(hover->Carousel()->CurrentIndex(), index) << "a two-finger swipe by " << dx;
    }
    // Removes the last swipe from the source, so that it cannot act on the frames that follow.
    Platform::GestureSource::Reset();
    hover->OnPointerExit();
    EXPECT_TRUE(hover->Carousel()->mAutoLoop);
    EXPECT_EQ(touch.On2FingerSwipe.ListenerCount(), twoFingers + 1);

    // The pointer enters again and does not leave, so only the clearing of the block can remove
    // the carousel's listener.
    hover->OnPointerEnter();
    UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(30);
    EXPECT_EQ(touch.On2FingerSwipe.ListenerCount(), twoFingers);
    // There is nothing to compare here: a listener left behind would now be called on a destroyed
    // block.
    touch.On2FingerSwipe.Invoke();
}

}  // namespace
}  // namespace NimboTest
