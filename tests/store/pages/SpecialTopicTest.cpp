/*
 * Shows a topic page built from a hand-made group and checks how its items turn into labels,
 * pictures and app grids. The group is put into the model before the command opens the page, while
 * the app records come from the local cloud afterwards, so tests that look at app cards wait with
 * Settle. Layout() turns the content into one string that the tests compare. Elements are pooled,
 * so inactive ones are not counted and an answer must match the item its card holds now.
 */
#include "store/pages/SpecialTopicPresenter.h"

#include <gtest/gtest.h>

#include "framework/core/Container.h"
#include "shell/commands/CommandFactory.h"
#include "shell/registry/ViewId.h"
#include "store/pages/ISpecialTopicModel.h"
#include "store/pages/SpecialTopicView.h"
#include "store/pages/StorePagesTest.h"
#include "store/pages/TopicAppCardRender.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using VadevFramework::UIManager;
using TopicGroup = VadevFramework::NetworkModule::MediaDisplayData;

constexpr int kTopicPage = static_cast<int>(Nimbo::ViewId::SpecialTopicView);

class SpecialTopicTest : public StorePagesTest {
protected:
    // A topic whose items have these types; app items name the app "<i>".
    static std::shared_ptr<TopicGroup> Topic(const std::vector<int>& types) {
        // The texts carry the item's index and differ by field, so an expected "content 1" proves
        // both which item and which field is shown. The resourceUrl is the bare index, which is
        // also the app id to write a store record for.
        auto group = std::make_shared<TopicGroup>();
        group->title = "Far away";
        group->desc = "Apps that take you elsewhere";
        for (size_t i = 0; i < types.size(); ++i) {
            TopicGroup::CardContents item;
            item.type = types[i];
            item.title = "title " + std::to_string(i);
            item.subTitle = "sub " + std::to_string(i);
            item.content = "content " + std::to_string(i);
            item.resourceUrl = std::to_string(i);
            group->cardContents.push_back(item);
        }
        return group;
    }
    void OpenTopic(std::shared_ptr<TopicGroup> group) {
        // The page takes its topic from the model, so the group has to be there before the command
        // runs.
        VadevFramework::Container::Resolve<Nimbo::ISpecialTopicModel>()->SetRecommendList(std::move(group));
        auto command = Nimbo::CommandFactory().Create("SpecialTopic", 48);
        ASSERT_NE(command, nullptr);
        command->Execute();
        RunFrames(1);
    }
    Nimbo::SpecialTopicView& Page() {
        return dynamic_cast<Nimbo::SpecialTopicView&>(*UIManager::Instance().State().HeldView(kTopicPage));
    }
    // The content as "Name(cards)" for grids, else the element name.
    std::string Layout() {
        // Two apps followed by a heading read "AppGrid(2) SecondaryLabel"; a grid left without
        // live cards would read "AppGrid(0)".
        std::string layout;
        Engine::Transform* content = Page().Content();
        for (int i = 0; i < content->childCount(); ++i) {
            Engine::Transform* child = content->GetChild(i);
            // Elements that are destroyed or switched off can still hang under the content, and
            // they are not part of what the page shows.
            if (!child->IsAlive() || !child->gameObject()->activeSelf()) continue;
            if (!layout.empty()) layout += " ";
            layout += child->gameObject()->name();
            if (child->gameObject()->name() == "AppGrid") {
                int cards = 0;
                for (int j = 0; j < child->childCount(); ++j)
                    cards += child->GetChild(j)->IsAlive() && child->GetChild(j)->gameObject()->activeSelf();
                layout += "(" + std::to_string(cards) + ")";
            }
        }
        return layout;
    }
};

TEST_F(SpecialTopicTest, ItemsBuildSectionsPicturesAndGridsOfConsecutiveApps) {
    struct Case {
        std::vector<int> types;
        std::string layout;
    };
    // A run of type 2 items shares one grid, and types 0 and 1 end the run with a label or a
    // picture. In the first case the 0 after two apps closes AppGrid(2), and the next app starts a
    // grid of its own. Type 5 draws nothing and does not end the run, so 2, 5, 2 gives one grid of
    // two.
    const Case cases[] = {
        {{2, 2, 0, 2, 1, 2, 2}, "AppGrid(2) SecondaryLabel AppGrid(1) ImageCard AppGrid(2)"},
        {{2, 5, 2}, "AppGrid(2)"},
        {{}, ""},
    };
    // Items use their index as app id and the longest case has seven, so ids 0 to 6 get records; a
    // card whose app has none would leave its grid and change the layout.
    for (int app = 0; app < 7; ++app) StoreRecord(std::to_string(app), "com.topic.app" + std::to_string(app), 1);
    for (const Case& c : cases) {
        OpenTopic(Topic(c.types));
        // The first case has five apps and so waits for five requests. The count runs on through
        // the loop, so later cases meet it at once and rely on the extra frames that Settle adds.
        Settle([this] { return m_Cloud->Requests().size() >= 5; });
        EXPECT_EQ(Layout(), c.layout);
        EXPECT_EQ(Page().Title()->text(), "Far away");
        UIManager::Instance().Quit(kTopicPage, VadevFramework::QuitOptions::LeaveStack);
        RunFrames(30);
        // The view is still held after this quit, which is why Page() can be read here.
        EXPECT_EQ(Layout(), "") << "hiding gives everything back";
    }
}

TEST_F(SpecialTopicTest, APictureCardShowsTheItemsContentAsCaption) {
    // One heading and one picture, with no app items, so nothing has to be waited for.
    OpenTopic(Topic({0, 1}));
    Engine::Transform* content = Page().Content();
    EXPECT_EQ(content->Find("SecondaryLabel/SubTitle")->GetComponent<Engine::Text>()->text(), "title 0");
    EXPECT_EQ(content->Find("SecondaryLabel/Description")->GetComponent<Engine::Text>()->text(), "content 0");
    EXPECT_EQ(content->Find("ImageCard/Mask/Bottom/SubTitle")->GetComponent<Engine::Text>()->text(), "content 1");
}

TEST_F(SpecialTopicTest, AnAppTheStoreCannotGiveLeavesItsGridWithAToast) {
    StoreRecord("0", "com.topic.zero", 1, "Zero");
    OpenTopic(Topic({2, 2}));  // the store knows app "0" only
    Settle([] { return !LastToast().empty(); });
    // The toast and the removal of the card are awaited separately, so the test does not depend on
    // which is seen first.
    Settle([this] { return Layout() == "AppGrid(1)"; });
    EXPECT_EQ(LastToast(), "GetAppError");
    Engine::Transform* card = Page().Content()->Find("AppGrid/AppCard");
    // The record calls the app "Zero", but the card keeps the title given by the topic item.
    EXPECT_EQ(card->Find("TextPanel/Name")->GetComponent<Engine::Text>()->text(), "title 0");
    EXPECT_EQ(card->Find("BuyButton/Text")->GetComponent<Engine::Text>()->text(), "Get");
    // The tap handler is called directly, with no gesture. It runs the details command, which the
    // fixture records by app id.
    card->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    EXPECT_EQ(DetailsOpened(), (std::vector<std::string>{"0"}));
}

// A pooled card bound to another item before its store answer came used
// to take the old item's record (or be recycled for it).
TEST_F(SpecialTopicTest, AnAnswerForAnItemTheCardNoLongerHoldsIsDropped) {
    // The store knows the card's first app, so its own answer keeps the card in its grid.
    StoreRecord("0", "com.topic.zero", 1, "Zero");
    OpenTopic(Topic({2}));
    Engine::Transform* found = Page().Content()->Find("AppGrid/AppCard");
    ASSERT_NE(found, nullptr);
    auto* card = found->GetComponent<Nimbo::TopicAppCardRender>();
    // The card's own answer has to be in before the card is bound anew; otherwise it could arrive
    // among the answers made by hand below.
    Settle([card] { return card->Record() != nullptr; });
    // The binding number is read before SetData, so it names the item the card is about to lose.
    const unsigned old = card->Binding();
    auto item = std::make_shared<TopicGroup::CardContents>();
    item->title = "rebound";
    item->resourceUrl = "77";
    // No frame is run after this, so no answer for app 77 can mix with the two old ones.
    card->SetData(item);
    auto record = LibraryTest::Record("9", "com.topic.old");
    // The old answer is given once as a success, which must not set a record, and once as a
    // failure, which must neither take the card out of its grid nor raise a toast.
    card->OnAppInfo(old, true, record);
    EXPECT_EQ(card->Record(), nullptr);
    card->OnAppInfo(old, false, nullptr);
    EXPECT_EQ(Layout(), "AppGrid(1)");
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(SpecialTopicTest, TheListIsTheContentAndTheHeaderHighWithTheArrowForMore) {
    OpenTopic(Topic({}));
    struct Case {
        float content;
        float list;
        bool arrow;
    };
    // The header adds 950 to the content: 100 gives 1050 and 200 gives 1150. The arrow is off at
    // the first height and on at the second.
    for (const Case& c : {Case{100, 1050, false}, Case{200, 1150, true}}) {
        auto& page = Page();
        Engine::GameObject* filler = Engine::GameObject::Create<Engine::RectTransform>("Filler");
        // The cast holds because the object was created with a RectTransform as its transform.
        auto* rect = static_cast<Engine::RectTransform*>(filler->transform());
        rect->SetParent(page.Content(), false);
        rect->SetSizeDelta({10, c.content});
        page.CalculateHight();
        EXPECT_EQ(page.List()->sizeDelta().y, c.list);
        EXPECT_EQ(VadevFramework::CanvasGroupExtends::IsActive(page.BottomArrow()), c.arrow);
        // The filler is destroyed at once, so that it does not add to the content height of the
        // next round.
        Engine::Object::DestroyImmediate(filler);
    }
}

}  // namespace
}  // namespace NimboTest
