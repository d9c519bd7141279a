/*
 * Checks a desktop tile from tap to launch, plus its hover name, its icon and the shipped
 * templates it is built from. The home is shown first, then each test asks the desktop view for a
 * tile and taps or hovers it. A tap leaves its traces in separate places: launches on the
 * simulated device, commands in the shared command list, and OpenApp events in the fixture's own
 * list. What an XR tap does depends on the store record in the tip manager's cache, on a saved
 * record and on the installed list, so tests fill those before tapping.
 */
#include "home/desktop/DeskTopNode.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "home/HomeTest.h"
#include "home/desktop/DeskTopView.h"
#include "platform/save/SaveSystem.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/tips/ShowTipManager.h"
#include "support/LogCapture.h"
#include "ui/hover/UIOnHoverNameActive.h"

namespace NimboTest {
namespace {

using Nimbo::AppModel;
using Nimbo::DeskTopNode;
using VadevFramework::NetworkModule::AppInfoData;
using VadevFramework::NetworkModule::AppPackageInfo;

// One tile from the desktop's pool, over the shipped templates.
class DeskTopNodeTest : public HomeTest {
protected:
    // Tiles are made by the desktop view, so the home must be up before a test can call Tile.
    void SetUp() override {
        HomeTest::SetUp();
        ShowHome();
    }
    DeskTopNode* Tile(const std::shared_ptr<AppModel>& model) { return View().AddInsideNode(model); }
    // The app id and language are fixed, so a paid record made here gives the business id "app-7"
    // + "us" = "app-7us". Path order matters, because a tap launches the first one.
    static std::shared_ptr<AppInfoData> Record(double price, std::vector<std::string> packagePaths) {
        auto record = std::make_shared<AppInfoData>();
        record->data.emplace();
        record->data->appId = "app-7";
        record->data->languageType = "us";
        record->data->storeAppPrice = price;
        for (auto& path : packagePaths) {
            AppPackageInfo package;
            package.appPackagePath = path;
            record->data->appPackageList.push_back(package);
        }
        return record;
    }
    static constexpr int kDialogView = 49;
    static Nimbo::ShowTipManager& Tips() { return Nimbo::ShowTipManager::Instance(); }
    // In each pair the first value is the launched package and the second the business id passed
    // with it, nullopt for none.
    std::vector<std::pair<std::string, Platform::JavaString>> Opened() { return m_Side.Device().openedApps; }
};

TEST_F(DeskTopNodeTest, AnXRTileOpensWithTheStoreRecordsPackageAndBusinessId) {
    struct Case {
        const char* what;
        std::shared_ptr<AppInfoData> record;
        std::optional<Nimbo::StoreAppKeyInfo> saved;
        std::string package;
        Platform::JavaString businessId;
    };
    // A business id goes along only for a price above zero: 3 gives "app-7us", 0 gives none. With
    // no cached record the saved one is used, so 1.5 with "app-9" and "cn" gives "app-9cn". With
    // neither, the tile's own package opens alone.
    const std::vector<Case> cases{
        {"a paid cached record", Record(3, {"xr.store.path", "second"}), std::nullopt, "xr.store.path", "app-7us"},
        {"a free cached record", Record(0, {"xr.a"}), std::nullopt, "xr.a", std::nullopt},
        {"no record, a saved paid app", nullptr, Nimbo::StoreAppKeyInfo{1, "app-9", "cn", "xr.a", 1.5}, "xr.a",
         "app-9cn"},
        {"no record, nothing saved", nullptr, std::nullopt, "xr.a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one cache and one save file. Without this clearing, the paid record of
        // the first case would still answer in the later ones.
        Tips().Clear();
        auto& save = Platform::SaveSystem::Instance();
        save.DeleteKey("xr.a", Nimbo::StoreAppKeyInfo::kSaveFile);
        if (c.record) Tips().AddData("xr.a", *c.record);
        if (c.saved) save.Save("xr.a", *c.saved, Nimbo::StoreAppKeyInfo::kSaveFile);
        opened.clear();
        // The device's list grows over all cases, so each case compares with the size before its
        // tap.
        const size_t before = Opened().size();
        Tile(App("xr.a", 1))->OnBtnClick();
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), (std::pair<std::string, Platform::JavaString>{c.package, c.businessId}));
        // The event carries the tile's own package even where the launch used another: the first
        // case launches "xr.store.path" but announces "xr.a".
        EXPECT_EQ(opened, std::vector<std::string>{"xr.a"});
    }
    Platform::SaveSystem::Instance().DeleteKey("xr.a", Nimbo::StoreAppKeyInfo::kSaveFile);
}

TEST_F(DeskTopNodeTest, TheStoresMinimumVersionHoldsTheAppBackWithTheUpdateTip) {
    auto installed = App("xr.a", 1);
    installed->versionCode = 5;
    SetInstalled({installed});
    auto record = Record(0, {"xr.a"});
    record->data->useMinVersion = true;
    record->data->minimumVersionCode = 6;
    Tips().AddData("xr.a", *record);
    // The tile gets a model of its own on which no version is set here; the version 5 sits on the
    // installed entry.
    DeskTopNode* tile = Tile(App("xr.a", 1));
    const size_t before = Opened().size();
    tile->OnBtnClick();
    // The tip needs a frame to appear.
    RunFrames(1);
    EXPECT_TRUE(Shown(kDialogView)) << "the forced-update tip";
    EXPECT_EQ(Opened().size(), before);
    EXPECT_TRUE(opened.empty());

    // The test edits the cached record through this pointer, so the tile's next tap meets the new
    // minimum. Installed 5 against minimum 6 was held back; 5 against 5 opens, and 9 no longer
    // matters once the check is off.
    auto cached = Tips().QueryData("xr.a");
    cached->data->minimumVersionCode = 5;
    tile->OnBtnClick();
    cached->data->minimumVersionCode = 9;
    cached->data->useMinVersion = false;
    tile->OnBtnClick();
    EXPECT_EQ(Opened().size(), before + 2) << "at the minimum, or without the check, it opens";
}

TEST_F(DeskTopNodeTest, ACachedRecordWithoutPackagesOpensNothing) {
    Tips().AddData("xr.a", *Record(2, {"xr.a"}));
    Tips().QueryData("xr.a")->data->appPackageList.clear();  // the cache refuses such records; one changed later
    // Capturing starts before the tap, since the log line is the one trace this tap leaves.
    LogCapture log;
    const size_t before = Opened().size();
    Tile(App("xr.a", 1))->OnBtnClick();
    EXPECT_TRUE(log.Contains("DeskTopNode.OnBtnClick: the store record of xr.a lists no package; nothing opens"));
    EXPECT_EQ(Opened().size(), before);
    EXPECT_TRUE(opened.empty());
}

// For a built-in tile (family -1) the package is also the command's name. The count noted at the
// event is 1, not 0, because the command had already run when OpenApp was sent.
TEST_F(DeskTopNodeTest, ABuiltInTileRunsItsCommandAndAnUnknownOneIsLogged) {
    Tile(App("FileManager", -1))->OnBtnClick();
    EXPECT_EQ(Commands(), std::vector<std::string>{"FileManager"});
    EXPECT_EQ(opened, std::vector<std::string>{"FileManager"});
    EXPECT_EQ(commandsAtOpen, std::vector<size_t>{1}) << "sent after the command";
    Tile(App("PhotoList", -1))->OnBtnClick();
    EXPECT_EQ(Commands().back(), "PhotoList(true)");
    EXPECT_EQ(opened.size(), 1u) << "no OpenApp for the photo list";

    LogCapture log;
    Commands().clear();
    Tile(App("Nothing", -1))->OnBtnClick();
    // A family 0 tile runs no command and sends no event either. The count of 1 below is still the
    // one from FileManager.
    Tile(App("p.two", 0))->OnBtnClick();
    EXPECT_TRUE(log.Contains("DeskTopNode.OnBtnClick: no command is named \"Nothing\"; nothing opens"));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(DeskTopNodeTest, TheHoverNameAndTheIcon) {
    // Each row is a key, a tab and the shown text; the built-in tile looks its name up by package,
    // so "FileManager" reads "Files".
    Language(1, {"FileManager\tFiles"});
    auto builtIn = App("FileManager", -1);
    builtIn->iconUri = "IconFileManager";
    DeskTopNode* tile = Tile(builtIn);
    EXPECT_EQ(tile->SetName(), "Files");
    Engine::Image* icon = tile->transform()->Find("Icon")->GetComponent<Engine::Image>();
    ASSERT_NE(icon->sprite(), nullptr) << "a built-in icon comes from the tile's sprite table";
    EXPECT_EQ(icon->sprite(), tile->GetComponent<VadevFramework::SpriteTable>()->Get("IconFileManager"));

    // The tile's model and the installed entry carry different names on purpose, to tell which one
    // the hover reads.
    SetInstalled({App("xr.a", 1, "Name Now")});
    DeskTopNode* xr = Tile(App("xr.a", 1, "Name Then"));
    EXPECT_EQ(xr->SetName(), "Name Now") << "read from the installed list at hover time";
    SetInstalled({});
    EXPECT_EQ(xr->SetName(), std::nullopt);
    EXPECT_EQ(Tile(App("p.b", 0))->SetName(), std::nullopt);
    EXPECT_EQ(icon->sprite() != nullptr, true);
    EXPECT_EQ(xr->transform()->Find("Icon")->GetComponent<Engine::Image>()->sprite(), nullptr) << "no icon address";
}

// The view finds its nodes and sprites by name, so a rename in a template would surface only as a
// null at run time. This test catches it.
TEST_F(DeskTopNodeTest, TheShippedTemplatesCarryEveryPathAndSprite) {
    Engine::Transform* root = Engine::GameObject::Find("DeskTopView(Clone)")->transform();
    for (const std::string& path : Nimbo::DeskTopView::TemplatePaths()) EXPECT_NE(root->Find(path), nullptr) << path;
    auto* partner = root->Find("PnlMain/DOCK/BtnList/BtnIqiyiAR")->GetComponent<VadevFramework::SpriteTable>();
    EXPECT_NE(partner->Get("Installed"), nullptr);
    EXPECT_NE(partner->Get("Uninstalled"), nullptr);
    DeskTopNode* tile = Tile(App("x", 1));
    ASSERT_NE(tile, nullptr) << "the pool \"DeskTopBtn\" makes tiles";
    EXPECT_EQ(tile->transform()->parent(), View().Content());
    auto* table = tile->GetComponent<VadevFramework::SpriteTable>();
    for (const std::string& name : Nimbo::DeskTopView::BuiltInIconNames()) EXPECT_NE(table->Get(name), nullptr) << name;
    View().AddInterval();
    EXPECT_EQ(View().Interval()->name(), "Interval");
}

}  // namespace
}  // namespace NimboTest

namespace NimboTest {
namespace {

TEST_F(DeskTopNodeTest, TheHoverLabelShowsTheNameTheTileGives) {
    SetInstalled({App("xr.a", 1, "Chess")});
    DeskTopNode* tile = Tile(App("xr.a", 1, "Old Name"));
    auto* label = tile->GetComponent<VadevFramework::UIOnHoverNameActive>();
    ASSERT_NE(label, nullptr);
    Engine::PointerEventData data;
    label->OnPointerEnter(data);
    EXPECT_EQ(tile->transform()->Find("Text")->GetComponent<Engine::Text>()->text(), "Chess");
    label->OnPointerExit(data);
    // With the app gone the tile has no name to give. The label still turns visible at the next
    // hover, but with empty text and not "Chess".
    SetInstalled({});
    label->OnPointerEnter(data);
    EXPECT_EQ(tile->transform()->Find("Text")->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(tile->transform()->Find("Text")->GetComponent<Engine::Text>()->text(), "")
        << "no name: the label shows what it had";
}

}  // namespace
}  // namespace NimboTest
