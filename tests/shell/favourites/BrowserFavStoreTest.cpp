/*
 * Drives the plain favourites of BrowserFavModel through presets, additions, removals and reloads,
 * with real save files and small tables parsed in place. The address list lives under m_Key and
 * each record under its address in m_SavePath; home favourites have a file of their own. The
 * language and the m_SetDefaultKey flag have to be set before a model is made, because they decide
 * whether its list starts with presets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TDWebFav.h"
#include "platform/save/SaveSystem.h"
#include "shell/favourites/BrowserFavModel.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::BrowserFavModel;

// The favourites store against the save files, restarted by making a second
// store over the same data folder.
class BrowserFavStoreTest : public EngineTest {
public:
    void OnSaved(int, const Engine::ObjectArray&) { ++saved; }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& save = Platform::SaveSystem::Instance();
        // The flag is among these keys: left set by an earlier test, it would keep the presets
        // from being added.
        for (const char* key : {BrowserFavModel::m_Key, BrowserFavModel::m_SetDefaultKey, "https://a", "https://b",
                                "https://c", "https://g"})
            save.DeleteKey(key, BrowserFavModel::m_SavePath);
        for (const char* key : {BrowserFavModel::m_HomeFavKey, "https://a"})
            save.DeleteKey(key, BrowserFavModel::m_HomeFavSavePath);
        // With an error code a failed removal is ignored instead of throwing. The folder has to go
        // so that the icon checks see only files copied by the current test.
        std::error_code ignored;
        std::filesystem::remove_all(TextureCache(), ignored);
        Language("1");
        // Three heading rows come first, then the data. With language 1, rows g, b and g2 apply,
        // g2 repeats the address of g, and c belongs to language 0. The icon of b names a file
        // that does not exist.
        VadevFramework::TDWebFavTable::Parse(
            "x\tx\tx\tx\tx\nstring\tint\tstring\tstring\tstring\nId\tLanguageEnum\tKey\tIconPath\tUrl\n"
            "g\t1\tGoogle\t/WebFav/google.png\thttps://g\n"
            "b\t1\tB\t/WebFav/missing.png\thttps://b\n"
            "g2\t1\tGoogle again\t/WebFav/google.png\thttps://g\n"
            "c\t0\tC\t/WebFav/baidu.png\thttps://c\n");
        m_Events.Register(VadevFramework::ViewEventID::OnSavWebSuc,
                          VadevFramework::OnEvent::Bind<&BrowserFavStoreTest::OnSaved>(this));
    }
    void TearDown() override {
        m_Events.UnRegisterAll();
        EngineTest::TearDown();
    }
    // Parses a table whose one data row gives LanguageEnum the group as text, so a value that is
    // no number can be tried too.
    static void Language(const std::string& group) {
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" + group + "\n");
    }
    static std::string TextureCache() { return Engine::Application::persistentDataPath() + "/TextureCache"; }
    static std::shared_ptr<Nimbo::BrowserFavData> Fav(const std::string& url) {
        return std::make_shared<Nimbo::BrowserFavData>(Nimbo::BrowserFavData{"Name of " + url, "", url});
    }
    static std::vector<std::string> Urls(const Nimbo::BrowserFavList& list) {
        std::vector<std::string> urls;
        for (const auto& data : list) urls.push_back(data->url);
        return urls;
    }
    // Reads the stored list directly, so a test can tell what was saved from what the model holds
    // in memory. An absent key gives an empty list.
    static std::vector<std::string> SavedUrls() {
        return Platform::SaveSystem::Instance().Load<std::vector<std::string>>(BrowserFavModel::m_Key, {},
                                                                               BrowserFavModel::m_SavePath);
    }
    // A store that found the presets added already.
    static void PresetsDone() {
        Platform::SaveSystem::Instance().Save(BrowserFavModel::m_SetDefaultKey, true, BrowserFavModel::m_SavePath);
    }

    int saved = 0;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(BrowserFavStoreTest, PresetsOfTheLanguageAreAddedOnceInTableOrderWithoutDuplicatesAndTheirIcons) {
    BrowserFavModel model;
    // Four rows leave two: g2 is dropped as a duplicate address and c as another language.
    EXPECT_EQ(Urls(model.DataList()), (std::vector<std::string>{"https://g", "https://b"}));
    EXPECT_EQ(SavedUrls(), (std::vector<std::string>{"https://g", "https://b"}));
    EXPECT_TRUE(model.SetDefault());
    EXPECT_EQ(saved, 0) << "presets send no event";
    EXPECT_EQ(model.DataList()[0]->name, "Google");
    EXPECT_EQ(model.DataList()[0]->iconpath, TextureCache() + "/WebFav/google.png");
    EXPECT_TRUE(std::filesystem::exists(TextureCache() + "/WebFav/google.png"));
    // The path is built from the table's entry whether or not the copy succeeded.
    EXPECT_EQ(model.DataList()[1]->iconpath, TextureCache() + "/WebFav/missing.png") << "kept though not copied";
    EXPECT_FALSE(std::filesystem::exists(TextureCache() + "/WebFav/missing.png"));

    model.Remove("https://g", model.DataList()[0]);
    model.Remove("https://b", model.DataList()[0]);
    Language("0");
    EXPECT_TRUE(BrowserFavModel().DataList().empty()) << "the presets never come back";
}

TEST_F(BrowserFavStoreTest, ALanguageWithoutPresetsAddsNoneAndALanguageGroupThatIsNoNumberWaitsWithALogLine) {
    struct Case {
        std::string group;
        bool setDefault;
        const char* log;
    };
    // 7 is a valid group with no rows, so the presets count as done. "en" and "1x" are no numbers
    // and leave the flag unset; "1x" shows that a leading digit is not enough.
    for (const Case& c : {Case{"7", true, nullptr}, Case{"en", false, "\"LanguageEnum\" is not a number: en"},
                          Case{"1x", false, "\"LanguageEnum\" is not a number: 1x"}}) {
        // The pass with 7 sets the flag, which would otherwise carry over into the next pass.
        Platform::SaveSystem::Instance().DeleteKey(BrowserFavModel::m_SetDefaultKey, BrowserFavModel::m_SavePath);
        Language(c.group);
        LogCapture log;
        BrowserFavModel model;
        EXPECT_TRUE(model.DataList().empty()) << c.group;
        EXPECT_EQ(model.SetDefault(), c.setDefault) << c.group;
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << c.group;
        }
    }
    Language("1");
    EXPECT_EQ(BrowserFavModel().DataList().size(), 2u) << "a later start that knows the language adds them";
}

TEST_F(BrowserFavStoreTest, FavouritesAreAddedOnceRemovedAndKeptEncryptedAcrossARestart) {
    PresetsDone();
    BrowserFavModel model;
    model.Add("https://a", Fav("https://a"));
    model.Add("https://a", Fav("https://a"));
    model.Add("", Fav(""));
    model.Add("https://b", Fav("https://b"));
    // The repeated address and the empty one send no event.
    EXPECT_EQ(saved, 2);

    BrowserFavModel restarted;
    ASSERT_EQ(Urls(restarted.DataList()), (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_EQ(restarted.DataList()[0]->name, "Name of https://a");
    // Read as raw bytes, since the content is not text.
    std::ifstream file(Engine::Application::persistentDataPath() + "/" + BrowserFavModel::m_SavePath, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Needed for the next check: a file that could not be opened would also contain no address.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("https://a"), std::string::npos) << "the file is not plaintext";

    // An unknown address is ignored, even with null data.
    restarted.Remove("https://unknown", nullptr);
    restarted.Remove("https://a", restarted.DataList()[0]);
    EXPECT_EQ(Urls(restarted.DataList()), std::vector<std::string>{"https://b"});
    EXPECT_EQ(SavedUrls(), std::vector<std::string>{"https://b"});
    // Removal deletes the record as well as the list entry.
    EXPECT_FALSE(Platform::SaveSystem::Instance().KeyExists("https://a", BrowserFavModel::m_SavePath));
    restarted.Add("https://a", Fav("https://a"));
    // Added again, the address goes to the end of the list, and a fresh model reads that order
    // back.
    EXPECT_EQ(Urls(BrowserFavModel().DataList()), (std::vector<std::string>{"https://b", "https://a"}));
}

TEST_F(BrowserFavStoreTest, AListedAddressWithoutARecordIsDroppedOnLoadSoItCanBeAddedAgain) {
    PresetsDone();
    auto& save = Platform::SaveSystem::Instance();
    // Three listed addresses: a has no record, b has a good one, and the record of c is broken
    // JSON. Only b survives the load.
    save.Save(BrowserFavModel::m_Key, std::vector<std::string>{"https://a", "https://b", "https://c"},
              BrowserFavModel::m_SavePath);
    save.Save("https://b", BrowserFavModel::ToJson(*Fav("https://b")), BrowserFavModel::m_SavePath);
    save.Save("https://c", std::string("{broken"), BrowserFavModel::m_SavePath);
    LogCapture log;
    BrowserFavModel model;
    EXPECT_EQ(Urls(model.DataList()), std::vector<std::string>{"https://b"});
    // The shortened list is written back during loading, not just held in memory.
    EXPECT_EQ(SavedUrls(), std::vector<std::string>{"https://b"});
    EXPECT_TRUE(log.Contains("a favourite without a record is dropped: https://a"));
    // Adding refuses an address already listed, so this succeeds only because the load dropped it.
    // The single event is from this call; loading sent none.
    model.Add("https://a", Fav("https://a"));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Urls(BrowserFavModel().DataList()), (std::vector<std::string>{"https://b", "https://a"}));
}

TEST_F(BrowserFavStoreTest, OneAddressCanBeAFavouriteAndAHomeFavouriteAndLeavesOneOfThem) {
    PresetsDone();
    BrowserFavModel model;
    model.Add("https://a", Fav("https://a"));
    model.AddHomeFav("https://a", Fav("https://a"));
    // Both files use the address as the record's key, so this removal must touch the home file
    // alone. The second half of the test tries the opposite direction.
    model.RemoveHomeFav("https://a");
    EXPECT_EQ(Urls(model.DataList()), std::vector<std::string>{"https://a"});
    model.AddHomeFav("https://a", Fav("https://a"));
    model.Remove("https://a", model.DataList()[0]);
    BrowserFavModel restarted;
    EXPECT_TRUE(restarted.DataList().empty());
    // Stops the test here on null, because the list is dereferenced next.
    ASSERT_NE(restarted.WebFavList(), nullptr);
    EXPECT_EQ(Urls(*restarted.WebFavList()), std::vector<std::string>{"https://a"});
}

}  // namespace
}  // namespace NimboTest
