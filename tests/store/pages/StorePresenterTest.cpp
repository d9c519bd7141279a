/*
 * Runs the store page from command to screen: a test hands the cloud its reply with Answer,
 * OpenStore sends the command and waits, and the checks then read cards, items, toast and badge
 * from the live objects. Answer has to come before OpenStore, because the wait ends on what that
 * reply produces. Tests that open the page more than once quit it between passes, and two tests
 * call the presenter's reply handler directly to play a repeated or outdated answer.
 */
#include "store/pages/StorePresenter.h"

#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/CommandRunner.h"
#include "shell/registry/ViewId.h"
#include "store/pages/CardGroupRender.h"
#include "store/pages/CardTempItemRender.h"
#include "store/pages/ISpecialTopicModel.h"
#include "store/pages/StorePagesTest.h"
#include "store/pages/StoreTitleRender.h"
#include "store/pages/StoreView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/CanvasGroupExtends.h"
#include "ui/widgets/CarouselImage.h"

namespace NimboTest {
namespace {

using Nimbo::StorePresenter;
using VadevFramework::UIManager;

constexpr int kStorePage = static_cast<int>(Nimbo::ViewId::StoreView);

// Looks the page, its presenter and its cards up again on each call instead of keeping pointers,
// so the helpers stay usable after a test has destroyed the page and opened it anew.
class StorePresenterTest : public StorePagesTest {
protected:
    // The store command, then the frames until the page's answer is handled.
    void OpenStore() {
        Nimbo::CommandRunner::Execute(Nimbo::CommandID::ARStore);
        RunFrames(1);
        // Either outcome ends the wait, the built list or a toast, so the error tests can use the
        // same helper. A toast left from an earlier pass would also end it.
        Settle([this] { return Presenter().IsInitRecommendList || !LastToast().empty(); });
    }
    Nimbo::StoreView& Page() {
        // Needs the page to be held, so it is called only after the command has run. The cast to a
        // reference throws if the held view has another type.
        return dynamic_cast<Nimbo::StoreView&>(*UIManager::Instance().State().HeldView(kStorePage));
    }
    StorePresenter& Presenter() { return dynamic_cast<StorePresenter&>(*Page().Presenter()); }
    std::vector<std::string> Cards() { return Names(Page().Content()); }
    // Gives null when no card has that name; a test that isn't sure of the card asserts on it
    // first.
    Engine::RectTransform* Card(const std::string& name) {
        return static_cast<Engine::RectTransform*>(Page().Content()->Find(name));
    }
    // "name|price" of each item of a card.
    std::vector<std::string> Items(const std::string& card) {
        std::vector<std::string> items;
        Engine::Transform* mask = Card(card)->Find("Mask");
        for (int i = 0; i < mask->childCount(); ++i) {
            Engine::Transform* item = mask->GetChild(i);
            items.push_back(item->Find("Text/nameText")->GetComponent<Engine::Text>()->text() + "|" +
                            item->Find("Text/ratingText")->GetComponent<Engine::Text>()->text());
        }
        return items;
    }
    bool Badge() {
        Nimbo::StoreTitleRender* title = Presenter().Title();
        // Both sprites must be set and differ, or the comparison below could not tell the two
        // states apart.
        EXPECT_TRUE(title->myAppIcon && title->myAppIconUpdate && title->myAppIcon != title->myAppIconUpdate);
        const bool icon = title->Icon()->sprite() == title->myAppIconUpdate;
        // The tint must agree with the sprite: an alpha of exactly 1 with the update icon,
        // anything else with the plain one.
        EXPECT_EQ(icon, title->MyAppButton()->colors().normalColor.a == 1.0f) << "icon and tint disagree";
        return icon;
    }
    // The tests read the badge straight after this with no frame in between, so they rely on the
    // event being handled inside Send.
    static void Installed(const std::string& package, bool flag) {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::InstallAPK,
                                                            {Engine::Value(package), Engine::Value(flag)});
    }
};

TEST_F(StorePresenterTest, TheStoreCommandShowsTheTitleAndACardPerStoreGroupInReplyOrder) {
    // Six groups give five cards after the title: B-2 becomes CardA, B-3 CardH, B-5
    // CardLaboratory, B-6 CardL and B-7 CardTopic, while A-1 adds none.
    Answer(json::array({Group("B-2", "", 3), Group("B-3", "Picks", 2), Group("B-5", "Lab", 0), Group("B-6", "New", 2),
                        Group("B-7", "Topic", 1), Group("A-1", "", 1)}));
    OpenStore();
    auto state = UIManager::Instance().State().StateOf(kStorePage);
    EXPECT_TRUE(state && state->active);
    EXPECT_EQ(Cards(),
              (std::vector<std::string>{"CardStoreTitle", "CardA", "CardH", "CardLaboratory", "CardL", "CardTopic"}));
    EXPECT_EQ(Card("CardStoreTitle")->Find("TitleRoot/HomeRecommendButton/Title")->GetComponent<Engine::Text>()->text(),
              "AppStore");
    EXPECT_EQ(Card("CardA")->Find("Mask")->GetComponent<VadevFramework::CarouselImage>()->CellCount(), 3);
    EXPECT_EQ(Card("CardH")->Find("Title/TitleText")->GetComponent<Engine::Text>()->text(), "Picks");
    EXPECT_EQ(Card("CardLaboratory")->Find("Title")->GetComponent<Engine::Text>()->text(), "Lab");
    EXPECT_EQ(Card("CardLaboratory")->Find("Doc")->GetComponent<Engine::Text>()->text(), "LabDoc");
    EXPECT_EQ(Card("CardTopic")->Find("Name")->GetComponent<Engine::Text>()->text(), "Topic");
    const auto requests = m_Cloud->Requests();
    // Stops the test here on an empty list, since back() on it would be undefined.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().path, "/release/mobile/v2.1/media/display");
    // Compared as text, so the order of the keys and the lack of blanks count too.
    EXPECT_EQ(requests.back().body, R"({"intent":"nimbo","language":"en","skillId":"application"})");
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(StorePresenterTest, RowsTakeTheirOffsetsAndHeightsFromTheirNameAndItems) {
    struct Case {
        std::string type;
        std::string name;
        std::string card;
        float maskY;
        float extra;  // the card's height above its mask's; 0: the template's size stays
    };
    // A name of blanks and tabs counts as no name. For B-6 a real name moves the mask from -12 to
    // -75, 63 further down, and the extra height grows by the same 63, from 74 to 137. A named B-3
    // keeps the template's height of 290.
    const Case cases[] = {
        {"B-3", "", "CardH", -12, 74}, {"B-3", " \t", "CardH", -12, 74},    {"B-3", "Named", "CardH", -25, 0},
        {"B-6", "", "CardL", -12, 74}, {"B-6", "Named", "CardL", -75, 137},
    };
    for (const Case& c : cases) {
        Answer(json::array({Group(c.type, c.name, 2)}));
        OpenStore();
        Engine::RectTransform* card = Card(c.card);
        ASSERT_NE(card, nullptr) << c.type << " '" << c.name << "'";
        auto* mask = static_cast<Engine::RectTransform*>(card->Find("Mask"));
        EXPECT_EQ(mask->anchoredPosition().y, c.maskY) << c.type << " '" << c.name << "'";
        if (c.extra > 0) {
            // The height follows the mask as laid out at run time: a mask 200 high with an extra
            // of 74 asks for a card of 274.
            EXPECT_EQ(card->sizeDelta(), glm::vec2(1848, mask->rect().height + c.extra)) << c.type << " '" << c.name;
        } else {
            EXPECT_EQ(card->sizeDelta(), glm::vec2(1848, 290)) << c.type << " '" << c.name << "'";
        }
        // The next case needs a page built from its own reply; one still open would have its list
        // marked as built, and the wait in OpenStore would end at once.
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(2);
    }
}

TEST_F(StorePresenterTest, ItemsCutLongTitlesAndPriceOnlyPaidAppsAboveZero) {
    json group = Group("B-3", "Prices", 0);
    auto item = [](const std::string& title, json charge, json price) {
        return json{{"title", title}, {"resourceUrl", "7"}, {"storeAppChargeType", charge}, {"storeAppPrice", price}};
    };
    // The first title has 15 characters and stays whole; the second has 16 and keeps 15 plus the
    // dots. The last has 12 characters but 36 bytes in UTF-8, so it would be cut if bytes were
    // counted. Only charge type 2 with a price above zero shows a price: 9.5 becomes ¥9.50, while
    // type 2 at 0, a null type at 12 and type 1 at 3 all read Free.
    group["cardContents"] = json::array({item("Exactly15Chars!", 2, 9.5), item("Sixteen chars!!!", 2, 0),
                                         item("Priced free", nullptr, 12), item("星际漫游者之夜空下的光轨", 1, 3)});
    Answer(json::array({group}));
    OpenStore();
    EXPECT_EQ(Items("CardH"), (std::vector<std::string>{"Exactly15Chars!|¥9.50", "Sixteen chars!!···|Free",
                                                        "Priced free|Free", "星际漫游者之夜空下的光轨|Free"}));
}

TEST_F(StorePresenterTest, TappingCardsOpensTheirPages) {
    json topic = Group("B-7", "Topic", 1, 48);
    Answer(json::array({Group("B-3", "Picks", 2), topic}));
    OpenStore();
    // Fires the tap event itself, without pointer input. Child 1 is the second item, and the
    // expected id ends in 1 because items count from zero.
    Card("CardH")->Find("Mask")->GetChild(1)->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    EXPECT_EQ(DetailsOpened(), (std::vector<std::string>{"B-3-1"}));
    Card("CardTopic")->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    auto model = VadevFramework::Container::Resolve<Nimbo::ISpecialTopicModel>();
    ASSERT_NE(model->RecommendList(), nullptr);
    // The 48 given to Group above must arrive here as the resource id.
    EXPECT_EQ(model->RecommendList()->resourceId, 48);
}

TEST_F(StorePresenterTest, TheBadgeStaysUntilEveryUpdatedAppIsInstalled) {
    SetInstalled({XRApp("com.test.a"), XRApp("com.test.b"), XRApp("com.test.c")});
    StoreRecord("1", "com.test.a", 3);
    StoreRecord("2", "com.test.b", 4);
    StoreRecord("3", "com.test.c", 1);  // the installed version: no update
    Answer(json::array({Group("B-3", "Picks", 1)}));
    OpenStore();
    auto model = VadevFramework::Container::Resolve<Nimbo::IStoreModel>();
    // The answers reach the page on the main thread some frames after the cloud took the requests.
    Settle([&] { return m_Cloud->Requests().size() >= 4 && model->NeedUpdateAppData().size() >= 2; });
    // The wait accepts two or more; this pins the number, so com.test.c, whose record matches the
    // installed version, must not be among them.
    EXPECT_EQ(model->NeedUpdateAppData().size(), 2u);
    EXPECT_TRUE(Badge());
    // One of the two updates is now done, and the badge has to stay for com.test.b.
    Installed("com.test.a", true);
    EXPECT_TRUE(Badge());
    Installed("com.test.b", false);
    EXPECT_TRUE(Badge()) << "a failed install keeps the update";
    Installed("com.test.b", true);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(model->NeedUpdateAppData().empty());
}

TEST_F(StorePresenterTest, AFailedOrEmptyReplyShowsTheStoreErrorOverTheTitleAlone) {
    for (bool failed : {true, false}) {
        Answer(json::array());
        // Status 0 sets no error, so the second pass gets a good reply with an empty list. Both
        // passes must end in the same toast.
        m_Cloud->SetFaults({.errorStatus = failed ? 500 : 0});
        OpenStore();
        EXPECT_EQ(LastToast(), "StoreError") << failed;
        EXPECT_EQ(Cards(), (std::vector<std::string>{"CardStoreTitle"})) << failed;
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(2);
        // Clears the first pass's toast, which could otherwise end the second pass's wait and
        // satisfy its check.
        Nimbo::Toast::Reset();
    }
}

// A reply that comes once the page is built (the store answering twice)
// is no failure: it used to show the error toast.
TEST_F(StorePresenterTest, ALaterReplyForABuiltPageIsDroppedWithoutAToast) {
    Answer(json::array({Group("B-3", "Picks", 1)}));
    OpenStore();
    auto again = std::make_shared<Nimbo::IStoreModel::Result>();
    again->Object = std::vector<VadevFramework::NetworkModule::MediaDisplayData>(1);
    again->Object->front().type = "B-5";
    // Carries the current showing's number, so only the fact that the page is already built can
    // cause the drop. If accepted, the B-5 group would add a CardLaboratory.
    Presenter().OnMediaDisplay(Presenter().Showing(), true, again);
    EXPECT_TRUE(LastToast().empty());
    EXPECT_EQ(Cards(), (std::vector<std::string>{"CardStoreTitle", "CardH"}));
}

// Showing the page again before the first reply came: only the reply of
// the current showing builds it, once, and nothing fails.
TEST_F(StorePresenterTest, AReplyOfAnEndedShowingIsDroppedAndTheNewShowingBuildsOnce) {
    Answer(json::array({Group("B-3", "Picks", 1)}));
    OpenStore();
    const unsigned first = Presenter().Showing();
    UIManager::Instance().Quit(kStorePage, VadevFramework::QuitOptions::LeaveStack);
    RunFrames(30);
    OpenStore();
    // With equal numbers the late reply below would count as current and the test would prove
    // nothing.
    ASSERT_NE(Presenter().Showing(), first);
    auto late = std::make_shared<Nimbo::IStoreModel::Result>();
    late->Object = std::vector<VadevFramework::NetworkModule::MediaDisplayData>(1);
    late->Object->front().type = "B-5";
    Presenter().OnMediaDisplay(first, true, late);
    // The log line tells the reason for the drop. The new page is built by now, so unchanged cards
    // alone would not show whether the showing number was checked.
    EXPECT_TRUE(m_Log.Contains("StorePresenter: an answer for a showing that has ended is dropped"));
    EXPECT_TRUE(LastToast().empty());
    EXPECT_EQ(Cards(), (std::vector<std::string>{"CardStoreTitle", "CardH"}));
}

TEST_F(StorePresenterTest, TheArrowShowsOnlyForContentTallerThanThePage) {
    Answer(json::array({Group("B-3", "Picks", 1)}));
    OpenStore();
    EXPECT_FALSE(VadevFramework::CanvasGroupExtends::IsActive(Page().BottomArrow()));
    UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(2);
    // Six items in a B-6 group make the content taller than the page; the single B-3 item above
    // fits.
    Answer(json::array({Group("B-6", "Long", 6)}));
    OpenStore();
    EXPECT_TRUE(VadevFramework::CanvasGroupExtends::IsActive(Page().BottomArrow()));
}

}  // namespace
}  // namespace NimboTest
