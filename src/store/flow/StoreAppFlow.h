#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/routines/Routine.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/download/DownloadFile.h"
#include "store/flow/IStoreAppFlowHolder.h"
#include "store/flow/StoreAppFlowVariant.h"

namespace VadevFramework {
class Task;
}

namespace Nimbo {

// The one get / buy / download / pause / resume / cancel / install / update /
// open flow of a store app, as every holder of a store app with a button
// runs it. A holder owns one flow, binds the app to it and forwards its tap;
// the flow draws through the holder (IStoreAppFlowHolder) and keeps only its
// binding: whatever outlives a screen (running downloads, records of APK
// files, pending app ids, the build channel) lives in AppDownloadLogic, so a
// download started by one holder is seen, continued or cancelled by another.
// The holder's departures from the flow are its StoreAppFlowVariant.
//
// Events sent: ViewEventID::AddDownloadApp and ViewEventID::DeleteHomeApp
// with the bound record (std::shared_ptr<AppInfoData>), AppEventID::OpenApp
// with the installed AppModel. The flow listens to AndroidEventID::InstallAPK
// (package, mFlag) from its construction until its destruction (the tile
// variant until its first successful install).
//
// A download's completion outlives its holder: one finishing after its flow
// is gone still leaves the bookkeeping and is installed, without drawing.
// Main thread only.
class StoreAppFlow {
public:
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;

    StoreAppFlow(IStoreAppFlowHolder& holder, StoreAppFlowVariant variant);
    ~StoreAppFlow();
    StoreAppFlow(const StoreAppFlow&) = delete;
    StoreAppFlow& operator=(const StoreAppFlow&) = delete;

    // Shows the state of one app: from its cloud record, or from an installed
    // AppModel alone (the tile, My Apps), or both (the tile of an installed
    // XR app whose update is fetched). A record without a package, or whose
    // package name would leave the download folder, is logged and binds
    // nothing. A pending download from an earlier run is resumed here.
    void Bind(std::shared_ptr<AppInfoData> record, std::shared_ptr<AppModel> model = nullptr);
    // Forgets the binding and stops the progress routine (a hidden or reset holder).
    void Unbind();

    // The button's action, in the flow's decision order.
    void Tap();
    // Cancels the bound app's pending download: the saved id, the transfer
    // and its partial files, the record, the APK; DeleteHomeApp is sent.
    void Cancel();

    // One step of the progress display: the bar at the holder's download's
    // progress. True when the display has nothing more to follow (no
    // download, or its progress reached 1.0).
    bool ProgressTick();
    void StopProgressRoutine();

    // The completion of a download started (or taken over) by this flow.
    void DownloadComplete(const std::shared_ptr<DownloadFile>& file);
    // AndroidEventID::InstallAPK: the package and mFlag (true: installed).
    void InstallComplete(int key, const Engine::ObjectArray& param);

    StoreAppState State() const { return m_State; }
    const std::shared_ptr<AppInfoData>& Record() const { return m_Record; }
    const std::shared_ptr<AppModel>& Model() const { return m_Model; }
    // The bound record's local APK path; empty without a record.
    const std::string& LocalPath() const { return m_LocalPath; }
    // The download shown, or none.
    const std::shared_ptr<DownloadFile>& Download() const { return m_Download; }
    const StoreAppFlowVariant& Variant() const { return m_Variant; }

    // "¥" and the price with exactly two decimals (6 → "¥6.00").
    static std::string PriceText(double price);
    // The business id of a paid app (appId then languageType); none when free.
    static std::optional<std::string> BusinessId(const VadevFramework::NetworkModule::AppData& app);

private:
    static constexpr const char* kGoogleChannel = "google";
    static constexpr float kWarningSeconds = 3;

    static void SendRecord(VadevFramework::ViewEventID eventId, const std::shared_ptr<AppInfoData>& record);
    DownloadFile::CompleteCallback Completion();

    const VadevFramework::NetworkModule::AppData& App() const;
    const VadevFramework::NetworkModule::AppPackageInfo& Package() const;
    std::string PackageName() const;
    bool ApkOnDisk() const;
    std::shared_ptr<DownloadFile> RunningDownload() const;
    bool IsPending() const;

    void BindButton(bool installed);
    void BindTile(bool installed);
    void TakeDownload(const std::shared_ptr<DownloadFile>& file);
    void ResumePending();
    void TapGet();
    void TapPauseResume();
    void Install();
    // The APK failed its check and is gone: the error, and the offer again.
    void ApkRefused();
    void TileInstalled();
    void StartDownload();
    void StartProgressRoutine();
    Engine::Routine ProgressRoutine();
    bool IsOlderInstalled() const;
    // The state and text of an app that is not installed and fetches nothing.
    void ShowOffer();
    void Show(StoreAppState state);
    void Show(StoreAppState state, const std::string& text);

    IStoreAppFlowHolder& m_Holder;
    StoreAppFlowVariant m_Variant;
    std::shared_ptr<AppInfoData> m_Record;
    std::shared_ptr<AppModel> m_Model;
    std::string m_LocalPath;
    std::shared_ptr<DownloadFile> m_Download;
    StoreAppState m_State = StoreAppState::Unbound;
    std::shared_ptr<VadevFramework::Task> m_ProgressTask;
    VadevFramework::EventRegisterHelper m_Listeners;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
