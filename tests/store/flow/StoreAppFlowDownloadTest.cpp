// The store flow over real transfers from the local cloud and real installs
// by the simulated Android side.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/download/DownloadFile.h"
#include "store/flow/StoreAppFlow.h"
#include "store/flow/StoreFlowTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::AppDownloadLogic;
using Nimbo::DownloadFile;
using Nimbo::StoreAppFlow;
using Nimbo::StoreAppFlowVariant;
using Nimbo::StoreAppState;

// The hold has to fall short of kApkSize, or the transfer would be whole before a test could look
// at it half done. The same number gives the expected bar value, held bytes over kApkSize.
constexpr std::int64_t kFlowHeldAfter = 40 * 1024;

class StoreAppFlowDownloadTest : public StoreFlowTest {
protected:
    static constexpr int kFramesPerSecond = 60;

    // Taps a new details-page flow for the free app and lets the transfer
    // run until the cloud holds it after kFlowHeldAfter bytes.
    StoreAppFlow& StartHeld() {
        // The fault goes in before the tap starts the transfer; set afterwards, the file might
        // already have passed the holding point.
        Platform::LocalCloud::Faults faults;
        faults.holdAfter = kFlowHeldAfter;
        m_Cloud->SetFaults(faults);
        m_Flow = std::make_unique<StoreAppFlow>(m_Holder, StoreAppFlowVariant::DetailsPage());
        m_Flow->Bind(Record());
        m_Flow->Tap();
        // The null test covers the frames before the tap has produced a download. gtest allows
        // fatal assertions only in functions returning void, so a timeout here is recorded and the
        // caller still gets its flow.
        EXPECT_TRUE(
            RunFramesUntil([&] { return m_Flow->Download() && m_Flow->Download()->loadedSize >= kFlowHeldAfter; },
                           std::chrono::seconds(20), 0));
        return *m_Flow;
    }
    // Waits on a counter that goes up and is not reset here, so a test that downloads twice has to
    // zero it before the second wait.
    bool RunUntilComplete() {
        return RunFramesUntil([&] { return m_Holder.completions > 0; }, std::chrono::seconds(20), 0);
    }

    // Declared before m_Flow so that it is destroyed after it: the flow writes its texts and bars
    // to this holder.
    RecordingHolder m_Holder;
    std::unique_ptr<StoreAppFlow> m_Flow;
};

TEST_F(StoreAppFlowDownloadTest, AGetDownloadsWithProgressOnceASecondThenInstallsAndOpens) {
    StoreAppFlow& flow = StartHeld();
    EXPECT_EQ(m_Events, std::vector<std::string>{"AddDownloadApp(1001)"});
    EXPECT_EQ(SavedPending(), std::vector<std::string>{kAppId});

    // Counted once the transfer is held, which leaves out the steps shown while the bytes were
    // still arriving.
    const std::size_t before = m_Holder.bars.size();
    // 210 frames are three and a half seconds; the extra half keeps the count of three away from
    // the edge of a fourth step.
    RunFrames(3 * kFramesPerSecond + kFramesPerSecond / 2);
    ASSERT_EQ(m_Holder.bars.size() - before, 3u) << "one step a second";
    const float held = static_cast<float>(kFlowHeldAfter) / kApkSize;
    for (std::size_t i = before; i < m_Holder.bars.size(); ++i) EXPECT_NEAR(m_Holder.bars[i], held, 0.2f);

    m_Cloud->Release();
    ASSERT_TRUE(RunUntilComplete());
    // The progress step comes once a second, so a little over a second lets the routine show its
    // last value.
    RunFrames(kFramesPerSecond + 1);
    EXPECT_EQ(m_Holder.Bar(), 1.0f) << "the bar ends full";
    const std::size_t ended = m_Holder.bars.size();
    RunFrames(3 * kFramesPerSecond);
    EXPECT_EQ(m_Holder.bars.size(), ended) << "the routine ended at 1.0";

    const std::vector<std::string> requests = InstallRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("\"mApkPath\":\"" + ApkPath() + "\""), std::string::npos) << requests[0];
    // The download leaves the dictionary at completion, before the install result; the saved id
    // stays until that result arrives.
    EXPECT_FALSE(AppDownloadLogic::DownLoadFileDic.contains(ApkPath()));

    SettleSide();  // the side installs and answers "PACKAGE_UPDATE"
    // LabInstall is written when the transfer completes, Open when the install result comes back.
    const std::vector<std::string> lastTexts(m_Holder.texts.end() - 2, m_Holder.texts.end());
    EXPECT_EQ(lastTexts, (std::vector<std::string>{"LabInstall", "Open"}));
    EXPECT_EQ(TextToast(), "Star installation complete");
    EXPECT_EQ(UsageEvents(), std::vector<std::string>{"Nimbo_ARStore/InstalledAndUpdate_Star"});
    EXPECT_FALSE(ApkOnDisk()) << "the installed APK is deleted";
    EXPECT_EQ(SavedPending(), std::vector<std::string>{});

    EXPECT_TRUE(Nimbo::AndroidUtils::isAppInstalled(kPackage));
    // The side's next installed-app list, as the shell receives it.
    const std::string list = nlohmann::ordered_json(m_Side.Device().installedApps).dump();
    ASSERT_TRUE(Nimbo::InstallAppController::Instance().GetAppList(list));
    // The record's version is 3 as well, so the tap opens the app. An installed app missing from
    // this list counts as older, and the tap would start a download instead.
    ASSERT_EQ(Nimbo::InstallAppController::Instance().GetAppVersionCode(kPackage), 3);
    flow.Tap();
    EXPECT_EQ(OpenCalls(), std::vector<std::string>{"[\"com.test.star\",null]"});
}

TEST_F(StoreAppFlowDownloadTest, ARestartResumesTheDownloadFromItsSavedIdToTheSamePath) {
    StartHeld();
    // The process ends mid-transfer: the partial file and the saved id stay.
    m_Flow->Download()->AsyncPause();
    m_Flow.reset();
    // The hold is lifted for later requests too; otherwise the resumed transfer would stop again.
    m_Cloud->SetFaults({});
    m_Cloud->Release();
    // Drops the bookkeeping in memory, so what follows can come only from the save file and the
    // partial file.
    AppDownloadLogic::Reset();
    ASSERT_TRUE(std::filesystem::exists(ApkPath() + "_0"));

    // A new process: the saved ids are read, and the store's answer for each
    // brings its record back under its local path.
    AppDownloadLogic::Initialized();
    ASSERT_EQ(AppDownloadLogic::SaveDownloadFileList(), std::vector<std::string>{kAppId});
    AppDownloadLogic::AppInfoDataDic[AppDownloadLogic::GenerateLocalPath(*Record())] = *Record();
    m_Events.clear();
    // A different kind of holder takes the download up: the saved id and the local path carry it
    // over, not the flow that began it.
    m_Flow = std::make_unique<StoreAppFlow>(m_Holder, StoreAppFlowVariant::LabCard());
    m_Flow->Bind(Record());
    // No tap has happened; binding alone resumed the pending download.
    EXPECT_EQ(m_Holder.Text(), "downloading");
    EXPECT_EQ(m_Events, std::vector<std::string>{"AddDownloadApp(1001)"});
    ASSERT_TRUE(AppDownloadLogic::DownLoadFileDic.contains(ApkPath()));
    EXPECT_EQ(AppDownloadLogic::DownLoadFileDic[ApkPath()]->localPath, ApkPath());

    ASSERT_TRUE(RunUntilComplete());
    const auto requests = m_Cloud->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().range, "") << "the transfer continued from the partial file";
    EXPECT_EQ(InstallRequests().size(), 1u) << "the resumed APK passed its size and MD5 check";
    EXPECT_EQ(SavedPending(), std::vector<std::string>{kAppId}) << "pending until the install result";
}

TEST_F(StoreAppFlowDownloadTest, ATruncatedApkIsDeletedWithAnErrorAndFetchedAgainNotReinstalled) {
    LogCapture log;
    m_Flow = std::make_unique<StoreAppFlow>(m_Holder, StoreAppFlowVariant::DetailsPage());
    m_Flow->Bind(Record());
    // Record() hashes the served file at the moment of the call, so the half file is written after
    // Bind. The bound record then describes the whole APK in both size and MD5.
    m_CloudData.Write("files/star.apk", ApkBytes().substr(0, kApkSize / 2));  // the record keeps the full size
    m_Flow->Tap();
    ASSERT_TRUE(RunUntilComplete());
    EXPECT_TRUE(InstallRequests().empty());
    EXPECT_FALSE(ApkOnDisk());
    EXPECT_TRUE(log.Contains("is not the store's APK"));
    EXPECT_EQ(TextToast(), "ApkBroken");
    EXPECT_EQ(m_Holder.Text(), "Get");
    EXPECT_EQ(m_Flow->State(), StoreAppState::Get);

    m_CloudData.Write("files/star.apk", ApkBytes());
    // Left at its old count, RunUntilComplete() would return at once on the first completion.
    m_Holder.completions = 0;
    m_Flow->Tap();
    EXPECT_EQ(m_Holder.Text(), "downloading") << "the next tap downloads again";
    ASSERT_TRUE(RunUntilComplete());
    // The count covers both attempts, so the broken APK added no request.
    EXPECT_EQ(InstallRequests().size(), 1u);
}

TEST_F(StoreAppFlowDownloadTest, ACorruptApkAlreadyOnDiskIsNotInstalled) {
    std::string bytes = ApkBytes();
    bytes[100] ^= 1;  // the size matches, the MD5 does not
    PutApk(bytes);
    StoreAppFlow flow(m_Holder, StoreAppFlowVariant::LabCard());
    flow.Bind(Record());
    // Binding goes by the file's presence; size and MD5 are checked when the tap asks for the
    // install.
    EXPECT_EQ(m_Holder.Text(), "LabInstall");
    flow.Tap();
    EXPECT_TRUE(InstallRequests().empty());
    EXPECT_FALSE(ApkOnDisk());
    EXPECT_EQ(TextToast(), "ApkBroken");
    EXPECT_EQ(m_Holder.Text(), "Get");
}

TEST_F(StoreAppFlowDownloadTest, ADownloadOutlivingItsHolderIsStillInstalled) {
    StartHeld();
    m_Flow.reset();  // the screen is gone
    m_Cloud->Release();
    // With no holder left to count completions, the request reaching the Android side is the sign
    // to wait for.
    ASSERT_TRUE(RunFramesUntil([&] { return !InstallRequests().empty(); }));
    EXPECT_TRUE(AppDownloadLogic::DownLoadFileDic.empty());
    EXPECT_EQ(IconToast(), "finish:Star installing");
}

TEST_F(StoreAppFlowDownloadTest, ACompletionWithoutTheApksRecordInstallsNothingAndKeepsNoEmptyRecord) {
    LogCapture log;
    StartHeld();
    m_Flow.reset();
    AppDownloadLogic::AppInfoDataDic.clear();  // the record is gone by the time the file is whole
    m_Cloud->Release();
    ASSERT_TRUE(RunFramesUntil([&] { return log.Contains("has no store record"); }));
    EXPECT_TRUE(InstallRequests().empty());
    // A lookup with operator[] would have inserted an empty record under the APK's path, and this
    // would catch it.
    EXPECT_TRUE(AppDownloadLogic::AppInfoDataDic.empty());
    EXPECT_TRUE(AppDownloadLogic::DownLoadFileDic.empty());
}

}  // namespace
}  // namespace NimboTest
