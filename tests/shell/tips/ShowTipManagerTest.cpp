/*
 * Checks how ShowTipManager learns store records by package name, keeps the local store file in
 * step, fetches the records of installed XR apps and opens the forced update dialog. A record that
 * came through AddData or GetAppInfo is read back with QueryData; a paid app also gets an entry in
 * the save file, a free one does not. The manager, the app list and the save file outlive a case,
 * so the fixture clears what the cases leave in them.
 */
#include "shell/tips/ShowTipManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/tables/TDLanguage.h"
#include "platform/save/SaveSystem.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/cloud/CloudFixture.h"
#include "shell/dialog/DialogModel.h"
#include "support/FrameWait.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using VadevFramework::RecordingViewBase;
using VadevFramework::NetworkModule::AppData;
using VadevFramework::NetworkModule::AppInfoData;
using VadevFramework::NetworkModule::AppPackageInfo;

// Builds a record with a single package. The price decides what the cases look at: above 0 the app
// is paid and saved to the file, at 0 it is free.
AppInfoData StoreRecord(const std::string& package, double price, const std::string& appId = "app-1") {
    AppInfoData record;
    record.timestamp = 1700;
    record.data = AppData{};
    record.data->appId = appId;
    record.data->languageType = "us";
    record.data->storeAppPrice = price;
    AppPackageInfo info;
    info.appPackagePath = package;
    record.data->appPackageList.push_back(info);
    return record;
}

class ShowTipManagerTest : public NimboTest::CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        Tips().Clear();
        Tips().SetIsUpdate(false);
        InstallAppController::Instance().Reset();
    }
    void TearDown() override {
        Tips().Clear();
        InstallAppController::Instance().Reset();
        auto& save = Platform::SaveSystem::Instance();
        // Entries are deleted by name, so a case that saves under another package has to add it to
        // this list.
        for (const char* key : {"com.paid", "com.free", "com.xr.a", "com.xr.b"})
            save.DeleteKey(key, StoreAppKeyInfo::kSaveFile);
        CloudFixture::TearDown();
    }
    static ShowTipManager& Tips() { return ShowTipManager::Instance(); }
    static bool Saved(const std::string& key) {
        return Platform::SaveSystem::Instance().KeyExists(key, StoreAppKeyInfo::kSaveFile);
    }
};

TEST_F(ShowTipManagerTest, LearningARecordKeepsTheLocalStoreFileInStep) {
    EXPECT_EQ(Tips().QueryData("com.paid"), nullptr) << "nothing learned yet";
    Tips().AddData("com.paid", StoreRecord("com.paid", 2.5));
    ASSERT_TRUE(Saved("com.paid"));
    // The entry is drawn from the record: its timestamp, app ID, language type, package path and
    // price, in that order.
    EXPECT_EQ(*StoreAppKeyInfo::Load("com.paid"), (StoreAppKeyInfo{1700, "app-1", "us", "com.paid", 2.5}));
    ASSERT_TRUE(Tips().QueryData("com.paid"));
    EXPECT_EQ(Tips().QueryData("com.paid")->data->appId, "app-1");

    // A second record for a known package is ignored as a whole. Were its price of 0 taken over,
    // the file entry would go as well.
    Tips().AddData("com.paid", StoreRecord("com.paid", 0, "app-2"));
    EXPECT_EQ(Tips().QueryData("com.paid")->data->appId, "app-1") << "the first record stays";
    EXPECT_TRUE(Saved("com.paid")) << "and the file with it";

    // Written straight to the file, as if the app had cost 1 before; learning the price 0 must
    // then remove it.
    Platform::SaveSystem::Instance().Save("com.free", StoreAppKeyInfo{1, "old", "us", "com.free", 1},
                                          StoreAppKeyInfo::kSaveFile);
    Tips().AddData("com.free", StoreRecord("com.free", 0));
    EXPECT_FALSE(Saved("com.free")) << "a free app's entry is removed";

    AppInfoData empty = StoreRecord("com.none", 1);
    empty.data->appPackageList.clear();
    // Emptied first, so that the message found below can only come from the call with the empty
    // package list.
    m_Log.Clear();
    Tips().AddData("com.none", empty);
    EXPECT_EQ(Tips().QueryData("com.none"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Cls:ShowTipManager Func:AddData Info:a store record without a package"));
    Tips().RemoveData("com.paid");
    EXPECT_EQ(Tips().QueryData("com.paid"), nullptr);
}

TEST_F(ShowTipManagerTest, TheInstalledXRAppsAreAskedForByPackageInTheirLanguage) {
    std::filesystem::create_directories(m_Data.path() / "store");
    // Two answers for the store folder: a costs 3 and is to be saved, b costs 0 and is not.
    // Nothing is written for com.xr.missing, so its record stays unknown.
    for (const char* id : {"a", "b"})
        std::ofstream(m_Data.path() / "store" / (std::string(id) + ".json"))
            << R"({"appId":")" << id << R"(","languageType":"us","storeAppPrice":)" << (id[0] == 'a' ? 3 : 0)
            << R"(,"appPackageList":[{"appPackagePath":"com.xr.)" << id << R"("}]})";
    auto xr = [](const std::string& package) {
        auto model = std::make_shared<AppModel>();
        model->packageName = package;
        model->appFamily = 1;
        return model;
    };
    InstallAppController::Instance().SetAppModelList(AppList{xr("com.xr.a"), xr("com.xr.b"), xr("com.xr.missing")});
    VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\tnot a number\n");
    Tips().GetAppInfo();
    EXPECT_EQ(Tips().LanguageAppInfo(), "cn") << "not an integer counts as 0";
    // The records arrive over later frames. Waiting for both also gives the missing one its time,
    // so that its null below means more than a request still under way.
    NimboTest::RunFramesUntil([] { return Tips().QueryData("com.xr.a") && Tips().QueryData("com.xr.b"); });
    ASSERT_TRUE(Tips().QueryData("com.xr.a"));
    ASSERT_TRUE(Tips().QueryData("com.xr.b"));
    EXPECT_EQ(Tips().QueryData("com.xr.missing"), nullptr);
    EXPECT_TRUE(Saved("com.xr.a"));
    EXPECT_FALSE(Saved("com.xr.b"));
}

TEST_F(ShowTipManagerTest, TheForcedUpdateTipLeadsToMyApps) {
    RecordingViewBase::Reset();
    // View 24 is the screen open beforehand, 49 is the dialog, and 39 is where the use button
    // leads.
    VadevFramework::RegisterRecordingViews<24, 39, 49>();
    VadevFramework::UIManager::Instance().ResetDic();
    VadevFramework::UIManager::Instance().ResetStack();
    // Registered as a singleton, so that Resolve below gives the very model that ShowTip filled
    // in.
    VadevFramework::Container::RegistSingleton<IDialogModel, DialogModel>();
    VadevFramework::UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    VadevFramework::TDLanguageTable::Parse(
        "key\ttext\nstring\tstring\nId\tKey\nForcedUpdateTip\tUpdate\nForcedUpdateInfo\tA new version\n"
        "ForcedUpdateOn\tGo\nForcedUpdateOff\tLater\n");
    Tips().ShowTip();
    RunFrames(1);
    auto model = VadevFramework::Container::Resolve<IDialogModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->TitleTxt, "Update");
    EXPECT_EQ(model->CancelBtnTxt, "Later");
    EXPECT_TRUE(model->IsUseTitle && model->IsUseCancelBtn && model->IsUseBackEvent);
    EXPECT_FALSE(model->IsLeftDefine || model->IsAllDefColor);
    EXPECT_FALSE(model->OnCancelBtnClick) << "cancel closes the dialog";
    // Takes out what opening the dialog wrote to the journal, so that the later checks see only
    // the effects of the button.
    RecordingViewBase::Take();
    // Runs the action stored in the model, as no real dialog view is there to be tapped. SetUp
    // turned the update flag off, so the true below comes from this call.
    model->OnUseBtnClick();
    RunFrames(1);
    EXPECT_TRUE(Tips().IsUpdate());
    const std::string journal = RecordingViewBase::Take();
    // The entries are searched for one by one, so their order is left open.
    EXPECT_NE(journal.find("24.Hide"), std::string::npos) << journal;
    EXPECT_NE(journal.find("39.Show"), std::string::npos) << journal;
    EXPECT_NE(journal.find("49.Hide"), std::string::npos) << journal;
    // The fixture's TearDown does not touch the views or the journal, so this case clears them
    // itself.
    VadevFramework::UIManager::Instance().ResetDic();
    VadevFramework::UIManager::Instance().ResetStack();
    RecordingViewBase::Reset();
}

}  // namespace
}  // namespace Nimbo
