/*
 * Checks the home favourites of BrowserFavModel against the real save system. The ordered address
 * list is stored under m_HomeFavKey and each favourite's JSON record under its own address, both
 * in the file m_HomeFavSavePath. A second model built over the same file plays the restart, and an
 * event counter shows which additions took effect.
 */
#include "shell/favourites/BrowserFavModel.h"

#include <gtest/gtest.h>

#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/save/SaveSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::BrowserFavModel;

class BrowserFavModelTest : public EngineTest {
public:
    // Counts OnAddHomeWebSuc events; the arguments do not matter here.
    void OnAdded(int, const Engine::ObjectArray&) { ++added; }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& save = Platform::SaveSystem::Instance();
        // Saved keys outlive a model, so the list and the records these tests use are deleted
        // before each one.
        for (const char* key : {"http://a/", "http://b/", BrowserFavModel::m_HomeFavKey})
            save.DeleteKey(key, BrowserFavModel::m_HomeFavSavePath);
        m_Events.Register(VadevFramework::ViewEventID::OnAddHomeWebSuc,
                          VadevFramework::OnEvent::Bind<&BrowserFavModelTest::OnAdded>(this));
    }
    void TearDown() override {
        // The handler is bound to this fixture, so it has to be gone before the fixture is.
        m_Events.UnRegisterAll();
        EngineTest::TearDown();
    }
    static std::shared_ptr<Nimbo::BrowserFavData> Fav(const std::string& url) {
        return std::make_shared<Nimbo::BrowserFavData>(Nimbo::BrowserFavData{"Name of " + url, "/icons/x.png", url});
    }
    // A null list comes out empty like a list with no entries, which is why the test checks for
    // null separately.
    static std::vector<std::string> Urls(const Nimbo::BrowserFavList* list) {
        std::vector<std::string> urls;
        if (list)
            for (const auto& data : *list) urls.push_back(data->url);
        return urls;
    }

    int added = 0;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(BrowserFavModelTest, HomeFavouritesArePinnedOnceKeptAcrossARestartAndUnpinned) {
    BrowserFavModel model;
    EXPECT_EQ(model.WebFavList(), nullptr) << "none while nothing was ever pinned";
    model.AddHomeFav("http://a/", Fav("http://a/"));
    model.AddHomeFav("http://a/", Fav("http://a/"));
    model.AddHomeFav("", Fav(""));
    model.AddHomeFav("http://b/", Fav("http://b/"));
    // Four calls but two events: the repeated address and the empty one are turned away without an
    // event.
    EXPECT_EQ(added, 2);
    EXPECT_EQ(Urls(model.WebFavList()), (std::vector<std::string>{"http://a/", "http://b/"}));

    // Built while the first model still exists, so the list must have been saved by the additions
    // themselves, not on destruction.
    BrowserFavModel restarted;
    EXPECT_EQ(restarted.HomeWebFavStrList(), (std::vector<std::string>{"http://a/", "http://b/"}));
    ASSERT_EQ(Urls(restarted.WebFavList()), (std::vector<std::string>{"http://a/", "http://b/"}));
    EXPECT_EQ(restarted.WebFavList()->front()->name, "Name of http://a/");
    EXPECT_EQ(restarted.WebFavList()->front()->iconpath, "/icons/x.png");

    restarted.RemoveHomeFav("http://a/");
    // Removing an address that was never pinned leaves the list alone.
    restarted.RemoveHomeFav("http://unknown/");
    EXPECT_EQ(restarted.HomeWebFavStrList(), std::vector<std::string>{"http://b/"});
    EXPECT_EQ(Urls(restarted.WebFavList()), std::vector<std::string>{"http://b/"});
    restarted.AddHomeFav("http://a/", Fav("http://a/"));
    // An address pinned again goes to the end, not back to its old place. The fresh model shows
    // that this order was saved too.
    EXPECT_EQ(Urls(BrowserFavModel().WebFavList()), (std::vector<std::string>{"http://b/", "http://a/"}));
}

TEST_F(BrowserFavModelTest, ARecordThatIsNoJsonObjectIsSkippedWithALogLine) {
    auto& save = Platform::SaveSystem::Instance();
    // Both addresses are listed, but the first record is cut-off JSON. The good one after it must
    // still load.
    save.Save(BrowserFavModel::m_HomeFavKey, std::vector<std::string>{"http://a/", "http://b/"},
              BrowserFavModel::m_HomeFavSavePath);
    save.Save("http://a/", std::string("[1,2"), BrowserFavModel::m_HomeFavSavePath);
    save.Save("http://b/", BrowserFavModel::ToJson(*Fav("http://b/")), BrowserFavModel::m_HomeFavSavePath);
    LogCapture log;
    BrowserFavModel model;
    EXPECT_EQ(Urls(model.WebFavList()), std::vector<std::string>{"http://b/"});
    EXPECT_TRUE(log.Contains("BrowserFavModel: a home favourite's record is not a JSON object: [1,2"));
}

}  // namespace
}  // namespace NimboTest
