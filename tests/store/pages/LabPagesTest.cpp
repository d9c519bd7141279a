/*
 * Opens the Rar Uvo and My Apps pages against a local cloud and compares their cards as text.
 * Replies and store records are written first, the page is opened by command or by UIManager, and
 * Settle then runs frames until the cards or a toast have come. Where timing matters, the tests
 * call the presenter directly with a late answer, passing its current Showing() so that the answer
 * counts as belonging to the page on screen.
 */
#include "store/pages/LabPagePresenters.h"

#include <gtest/gtest.h>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/commands/CommandFactory.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/tips/ShowTipManager.h"
#include "store/pages/IStoreLaboratoryModel.h"
#include "store/pages/LabPageViews.h"
#include "store/pages/LaboratoryCardItemRender.h"
#include "store/pages/StorePagesTest.h"

namespace NimboTest {
namespace {

using Nimbo::LaboratoryCardItemRender;
using VadevFramework::UIManager;

// UIManager takes plain ints, so the view ids are converted once here.
constexpr int kLabPage = static_cast<int>(Nimbo::ViewId::StoreLaboratoryView);
constexpr int kMyAppsPage = static_cast<int>(Nimbo::ViewId::MyAppLibraryView);

class LabPagesTest : public StorePagesTest {
protected:
    // The page must have been entered already. A held view of another type makes the reference
    // cast throw std::bad_cast, which fails the test.
    template <class View>
    View& Page(int id) {
        return dynamic_cast<View&>(*UIManager::Instance().State().HeldView(id));
    }
    // The Rar Uvo page of group `resourceId`, as its card opens it.
    void OpenLab(int resourceId) {
        auto command = Nimbo::CommandFactory().Create("StoreLaboratory", resourceId);
        ASSERT_NE(command, nullptr);
        command->Execute();
        RunFrames(1);
        // The presenter is tested for first because LabPresenter() dereferences it; the order of
        // the two conditions matters.
        Settle(
            [this] { return Page<Nimbo::StoreLaboratoryView>(kLabPage).Presenter() && LabPresenter().IsInitAppList; });
    }
    Nimbo::StoreLaboratoryPresenter& LabPresenter() {
        return dynamic_cast<Nimbo::StoreLaboratoryPresenter&>(*Page<Nimbo::StoreLaboratoryView>(kLabPage).Presenter());
    }
    void OpenMyApps() {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
        UIManager::Instance().Enter(kMyAppsPage, VadevFramework::EnterOptions::PushStack);
        RunFrames(1);
    }
    // "name|time|button" of each card in list order.
    static std::vector<std::string> CardTexts(Engine::Transform* content) {
        std::vector<std::string> cards;
        for (int i = 0; i < content->childCount(); ++i) {
            Engine::Transform* card = content->GetChild(i);
            // A destroyed card can still be among the children, so it is passed over before its
            // texts are looked up.
            if (!card->IsAlive()) continue;
            auto text = [&](const char* path) { return card->Find(path)->GetComponent<Engine::Text>()->text(); };
            cards.push_back(text("TextPanel/Name") + "|" + text("TextPanel/Time") + "|" + text("BuyButton/Root/Text"));
        }
        return cards;
    }
    // A "B-5" group of the given app ids.
    static json LabGroup(int resourceId, const std::string& name, const std::vector<std::string>& apps) {
        // Group is asked for zero items and the ids are added here, each serving as both title and
        // resourceUrl, so a test can name ids that have no record or are blank.
        json group = Group("B-5", name, 0, resourceId);
        for (const std::string& app : apps) group["cardContents"].push_back({{"title", app}, {"resourceUrl", app}});
        return group;
    }
};

TEST_F(LabPagesTest, RarUvoShowsACardPerPackageOfItsGroupAndTheGroupName) {
    StoreRecord("11", "com.lab.one", 3, "Lab One");
    StoreRecord("12", "com.lab.two", 3, "Lab Two");
    StoreRecord("13", "com.lab.one", 3, "Lab One");  // another app id of the same package
    // Group 7 stands first, so taking the first group instead of the one with id 5 would show. In
    // group 5 the blank id makes no card and 13 repeats the package of 11, so four entries end as
    // two cards.
    Answer(json::array({LabGroup(7, "Other", {"12"}), LabGroup(5, "Rar Uvo", {"11", " ", "12", "13"})}));
    OpenLab(5);
    auto& page = Page<Nimbo::StoreLaboratoryView>(kLabPage);
    // The answers reach the page on the main thread some frames after the cloud took the requests.
    Settle([this, &page] { return m_Cloud->Requests().size() >= 4 && page.CardDic().size() >= 2; });
    EXPECT_EQ(page.Title()->text(), "Rar Uvo");
    auto cards = CardTexts(page.Content());
    std::sort(cards.begin(), cards.end());  // answers come in any order
    // The space in a name is shown as a no-break space, and the date comes from the default
    // modified time of StoreRecord.
    EXPECT_EQ(cards, (std::vector<std::string>{"Lab\u00a0One|Jan 01,2026|Get", "Lab\u00a0Two|Jan 01,2026|Get"}));
    EXPECT_EQ(page.CardDic().size(), 2u);
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(LabPagesTest, RarUvoWithoutItsGroupStaysEmptyAndSilent) {
    StoreRecord("11", "com.lab.one", 3);
    Answer(json::array({LabGroup(5, "Rar Uvo", {"11"})}));
    OpenLab(0);  // the voice word opens it before any card set an id
    // Nothing is expected to appear, so there is no condition to wait for; a fixed run of frames
    // gives a wrong card or toast time to show.
    RunFrames(30);
    EXPECT_TRUE(CardTexts(Page<Nimbo::StoreLaboratoryView>(kLabPage).Content()).empty());
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(LabPagesTest, RarUvoReportsAnAppTheStoreCannotGive) {
    // No record is written for app 404, so the cloud has nothing to give for it.
    Answer(json::array({LabGroup(5, "Rar Uvo", {"404"})}));
    OpenLab(5);
    // The toast is the only sign of this outcome, as no card will come to wait for.
    Settle([] { return !LastToast().empty(); });
    EXPECT_EQ(LastToast(), "GetAppError");
    EXPECT_TRUE(CardTexts(Page<Nimbo::StoreLaboratoryView>(kLabPage).Content()).empty());
}

// The store answering once more after the page was built used to show the
// error toast although nothing failed.
TEST_F(LabPagesTest, ALaterReplyForBuiltRarUvoIsDroppedWithoutAToast) {
    // The group is found but has no apps: the page counts as built with no cards, and OpenLab
    // returns once IsInitAppList is set.
    Answer(json::array({LabGroup(5, "Rar Uvo", {})}));
    OpenLab(5);
    auto again = std::make_shared<Nimbo::IStoreLaboratoryModel::Result>();
    again->Object = std::vector<VadevFramework::NetworkModule::MediaDisplayData>(1);
    // The reply is marked successful and carries the current showing, so being out of date cannot
    // be the reason it is dropped; only the page being built already can.
    LabPresenter().OnMediaDisplay(LabPresenter().Showing(), true, again);
    EXPECT_TRUE(LastToast().empty());
}

TEST_F(LabPagesTest, NamesAreCutByLanguageAndDatesFollowIt) {
    struct Case {
        std::string name;
        bool chinese;
        std::string shown;
    };
    // Chinese names keep 8 characters and others 12, and dots are added only when something was
    // cut. The first name has 9 characters and loses its last; "Thirteen char" has 13 and ends in
    // "cha...", while the names of exactly 8 and 12 stay whole.
    const Case cases[] = {
        {"星际漫游者之夜空下", true, "星际漫游者之夜空..."},
        {"星际漫游者之夜空", true, "星际漫游者之夜空"},
        {"Twelve chars", false, "Twelve\u00a0chars"},
        {"Thirteen char", false, "Thirteen\u00a0cha..."},
    };
    for (const Case& c : cases) EXPECT_EQ(LaboratoryCardItemRender::CardName(c.name, c.chinese), c.shown) << c.name;
    // The value is in milliseconds and falls on midnight UTC at the start of 1 January 2026, so a
    // shift to an earlier time zone would show as the day before.
    EXPECT_EQ(LaboratoryCardItemRender::CardDate(1767225600000, true), "2026年01月01日");
    EXPECT_EQ(LaboratoryCardItemRender::CardDate(1767225600000, false), "Jan 01,2026");
}

TEST_F(LabPagesTest, MyAppsMovesAnAppWithAnUpdateToTheTop) {
    SetInstalled({XRApp("com.test.current"), XRApp("com.test.older"), XRApp("com.test.unknown")});
    // The installed version code, 1 for all three, is given on the simulated device; the app list
    // set above is built from package names only.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        for (const char* package : {"com.test.current", "com.test.older", "com.test.unknown"})
            device.installedApps.push_back({{"packageName", package}, {"appFamily", 1}, {"versionCode", 1}});
    });
    // Store version 1 equals the installed one and offers no update; version 5 is higher and does.
    // The third package gets no record at all.
    StoreRecord("1", "com.test.current", 1, "Current");
    StoreRecord("2", "com.test.older", 5, "Older");
    OpenMyApps();
    Settle([this] { return Page<Nimbo::MyAppLibraryView>(kMyAppsPage).CardDic().size() == 3; });
    auto& page = Page<Nimbo::MyAppLibraryView>(kMyAppsPage);
    const auto cards = CardTexts(page.Content());
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0], "Older|Jan 01,2026|appUpdate");
    Engine::Transform* top = page.Content()->GetChild(0);
    EXPECT_TRUE(top->Find("BuyButton/UpdateIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(top->Find("BuyButton/OpenIcon")->gameObject()->activeSelf());
    // An app the store does not know shows its package cut to 12 characters and the date of time
    // zero. Its place is left open; only the card with the update has a fixed one.
    EXPECT_NE(std::find(cards.begin(), cards.end(), "com.test.unk...|Jan 01,1970|Open"), cards.end());
}

// Answers that came after the six-second list used to add a second card
// beside each installed-app card.
TEST_F(LabPagesTest, MyAppsAnswersAfterTheFallbackReplaceItsCards) {
    SetInstalled({XRApp("com.test.a"), XRApp("com.test.b")});
    OpenMyApps();
    auto& page = Page<Nimbo::MyAppLibraryView>(kMyAppsPage);
    Settle([&] { return page.CardDic().size() == 2; });  // the store knows neither
    auto& presenter = dynamic_cast<Nimbo::MyAppLibraryPresenter&>(*page.Presenter());
    // Clearing the cards and calling ShowLocalList by hand brings the page to its fallback state
    // without waiting out the six seconds.
    page.ClearCardList();
    presenter.ShowLocalList();
    EXPECT_EQ(CardTexts(page.Content()),
              (std::vector<std::string>{"com.test.a|Jan 01,1970|Open", "com.test.b|Jan 01,1970|Open"}));
    auto record = Record("1", "com.test.a");
    record->data->appName = "Store A";
    // Cards are keyed by package, so this late answer must find the local card of com.test.a and
    // take its place: still two cards, with the other one untouched.
    presenter.OnAppInfo(presenter.Showing(), XRApp("com.test.a"), true, record);
    const auto cards = CardTexts(page.Content());
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1], "com.test.b|Jan 01,1970|Open");
    EXPECT_EQ(page.CardDic().at("com.test.a")->Record(), record);
    // Only the name is compared, so the date and button of the replaced card are not pinned down
    // here.
    EXPECT_EQ(cards[0].substr(0, cards[0].find('|')), "Store\u00a0A");
}

TEST_F(LabPagesTest, BackFromMyAppsOpenedByTheUpdateDialogLeavesToTheStoreOnce) {
    // Back leads to the store page, so a reply for it is written ahead.
    Answer(json::array({Group("B-3", "Picks", 1)}));
    // BackLogic is a singleton that outlives the test: it is emptied before it starts listening,
    // and released and emptied again at the end so that no later test meets its state.
    Nimbo::BackLogic::Instance().Clear();
    Nimbo::BackLogic::Instance().Initialize();
    // Set before the page opens, this flag stands for the update dialog having led here. Back must
    // use it up, which is why it is expected to be false afterwards.
    Nimbo::ShowTipManager::Instance().SetIsUpdate(true);
    OpenMyApps();
    RunFrames(30);
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::BackBtnDown, {});
    RunFrames(30);
    auto state = UIManager::Instance().State().StateOf(static_cast<int>(Nimbo::ViewId::StoreView));
    // The state is tested for being there before it is read, as a store page that was never
    // entered may have none.
    EXPECT_TRUE(state && state->active);
    EXPECT_FALSE(Nimbo::ShowTipManager::Instance().IsUpdate());
    Nimbo::BackLogic::Instance().Release();
    Nimbo::BackLogic::Instance().Clear();
}

}  // namespace
}  // namespace NimboTest
