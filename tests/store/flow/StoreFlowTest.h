#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventRegisterHelper.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/android/AndroidSide.h"
#include "platform/cloud/LocalCloud.h"
#include "shell/cloud/AppInfoData.h"
#include "store/flow/IStoreAppFlowHolder.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace NimboTest {

// A holder that notes what the flow shows.
class RecordingHolder : public Nimbo::IStoreAppFlowHolder {
public:
    void ShowText(const std::string& text) override { texts.push_back(text); }
    void ShowProgress(float progress) override { bars.push_back(progress); }
    void ShowState(Nimbo::StoreAppState state) override { states.push_back(state); }
    void OnDownloadComplete() override { ++completions; }

    std::string Text() const { return texts.empty() ? "" : texts.back(); }
    float Bar() const { return bars.empty() ? -1 : bars.back(); }

    std::vector<std::string> texts;
    std::vector<float> bars;
    std::vector<Nimbo::StoreAppState> states;
    int completions = 0;
};

// The store flow in a new process: the shell's screens (for the toasts), the
// simulated Android side with the shell's message handling and installed-app
// list, the usage recorder, a fresh data folder (its "Download/" is the APK
// folder), an empty download bookkeeping, and a local cloud serving one free
// app ("1001", package "com.test.star", version 3) whose APK, size and MD5
// match its record. The language table has no texts, so a key reads as itself.
class StoreFlowTest : public ScreenTest {
public:
    static constexpr const char* kAppId = "1001";
    static constexpr const char* kPackage = "com.test.star";
    static constexpr const char* kAppName = "Star";
    static constexpr int kVersion = 3;
    static constexpr std::size_t kApkSize = 96 * 1024;

protected:
    void SetUp() override;
    void TearDown() override;

    // The cloud's record of the app, as the store answers it.
    std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> Record(double price = 0) const;
    std::string ApkPath() const;
    std::string ApkBytes() const;
    // Writes the APK (or other bytes) at its local path, or beside it as the path and `suffix`.
    void PutApk(const std::string& bytes, const std::string& suffix = "") const;
    bool ApkOnDisk() const;
    // Installs the app on the phone with this version code and lets the
    // shell receive the installed-app list.
    void InstallOnPhone(std::int64_t versionCode);
    static std::vector<std::string> SavedPending();

    // The icon toast on screen as "type:text", the text toast as its text; "" when none.
    static std::string IconToast();
    static std::string TextToast();
    // The shell's "PACKAGE_UPDATE" texts to the side, and the side's openTmxApp calls' arguments.
    std::vector<std::string> InstallRequests() const;
    std::vector<std::string> OpenCalls() const;
    // The usage events as "event/label".
    std::vector<std::string> UsageEvents() const;
    // Runs frames until the side has answered what it was sent and the answers are handled.
    void SettleSide();

    TempFolder m_Data;
    std::filesystem::path m_Root;  // the storage root: this run's folder in m_Data
    TempFolder m_CloudData;
    Platform::AndroidSide m_Side;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Analytics;
    // The view events (AddDownloadApp, DeleteHomeApp) and app events (OpenApp) sent, as "Name(app id or package)".
    std::vector<std::string> m_Events;

private:
    void OnEvent(int key, const Engine::ObjectArray& param);

    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
    std::string m_SavedPersistent;
    int m_Runs = 0;
};

}  // namespace NimboTest
