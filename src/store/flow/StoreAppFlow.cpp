#include "store/flow/StoreAppFlow.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Task.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/toast/Toast.h"
#include "store/flow/StoreAppOpener.h"
#include "store/flow/StoreDownloadCompletion.h"

namespace Nimbo {

using VadevFramework::TDLanguageTable;
using VadevFramework::NetworkModule::AppData;
using VadevFramework::NetworkModule::AppPackageInfo;
using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

StoreAppFlow::StoreAppFlow(IStoreAppFlowHolder& holder, StoreAppFlowVariant variant)
    : m_Holder(holder), m_Variant(variant), m_Listeners(VadevFramework::EventSystemManager::Instance()) {
    m_Listeners.Register(VadevFramework::AndroidEventID::InstallAPK,
                         VadevFramework::OnEvent::Bind<&StoreAppFlow::InstallComplete>(this));
}

StoreAppFlow::~StoreAppFlow() { StopProgressRoutine(); }

std::string StoreAppFlow::PriceText(double price) {
    char text[400];  // room for any double with two decimals
    std::snprintf(text, sizeof text, "%.2f", price);
    return std::string("¥") + text;
}

std::optional<std::string> StoreAppFlow::BusinessId(const AppData& app) {
    if (app.storeAppPrice > 0) return app.appId + app.languageType;
    return std::nullopt;
}

const AppData& StoreAppFlow::App() const { return *m_Record->data; }

const AppPackageInfo& StoreAppFlow::Package() const { return m_Record->data->appPackageList.front(); }

std::string StoreAppFlow::PackageName() const {
    if (m_Record) return Package().appPackagePath;
    return m_Model ? m_Model->packageName : std::string();
}

void StoreAppFlow::Bind(std::shared_ptr<AppInfoData> record, std::shared_ptr<AppModel> model) {
    Unbind();
    m_Model = std::move(model);
    if (record) {
        if (!record->data || record->data->appPackageList.empty())
            Engine::Debug::LogError("StoreAppFlow.Bind: a store record without a package binds nothing");
        else if (std::string path = AppDownloadLogic::GenerateLocalPath(*record); !path.empty()) {
            m_Record = std::move(record);
            m_LocalPath = std::move(path);
        }
    }
    if (!m_Record) {
        if (m_Model)
            Show(StoreAppState::Open, m_Variant.binding == StoreAppFlowVariant::Binding::Tile
                                          ? m_Model->appName
                                          : TDLanguageTable::Get("Open"));
        return;
    }
    const bool installed = AndroidUtils::isAppInstalled(Package().appPackagePath);
    if (m_Variant.binding == StoreAppFlowVariant::Binding::Tile)
        BindTile(installed);
    else
        BindButton(installed);
}

void StoreAppFlow::Unbind() {
    StopProgressRoutine();
    m_Record.reset();
    m_Model.reset();
    m_LocalPath.clear();
    m_Download.reset();
    m_State = StoreAppState::Unbound;
}

bool StoreAppFlow::IsOlderInstalled() const {
    const std::int64_t remote = Package().appPackageVersionCode;
    if (m_Variant.updateTest == StoreAppFlowVariant::UpdateTest::ModelVersionBelowRemote)
        return m_Model && m_Model->versionCode < remote;
    const std::int64_t local = InstallAppController::Instance().GetAppVersionCode(Package().appPackagePath);
    const bool older = local != 0 && local < remote;
    if (m_Variant.updateTest == StoreAppFlowVariant::UpdateTest::LocalVersionBelowRemoteNotGoogle)
        return older && AppDownloadLogic::BuildChannel != kGoogleChannel;
    return older;
}

bool StoreAppFlow::ApkOnDisk() const {
    std::error_code error;
    return std::filesystem::is_regular_file(m_LocalPath, error);
}

std::shared_ptr<DownloadFile> StoreAppFlow::RunningDownload() const {
    const auto found = AppDownloadLogic::DownLoadFileDic.find(m_LocalPath);
    return found == AppDownloadLogic::DownLoadFileDic.end() ? nullptr : found->second;
}

bool StoreAppFlow::IsPending() const {
    const std::vector<std::string>& pending = AppDownloadLogic::SaveDownloadFileList();
    return std::find(pending.begin(), pending.end(), App().appId) != pending.end();
}

void StoreAppFlow::BindButton(bool installed) {
    if (installed) {
        if (!IsOlderInstalled()) {
            Show(StoreAppState::Open);
        } else if (ApkOnDisk()) {
            Show(StoreAppState::Install);
            m_Holder.ShowProgress(1);
        } else if (std::shared_ptr<DownloadFile> running = RunningDownload()) {
            TakeDownload(running);
        } else {
            Show(StoreAppState::Update);
        }
        return;
    }
    if (AppDownloadLogic::BuildChannel == kGoogleChannel) {
        Show(StoreAppState::Get);
        m_Holder.ShowProgress(1);
    } else if (ApkOnDisk()) {
        Show(StoreAppState::Install);
        m_Holder.ShowProgress(1);
    } else if (std::shared_ptr<DownloadFile> running = RunningDownload()) {
        TakeDownload(running);
    } else if (IsPending()) {
        ResumePending();
    } else {
        m_Holder.ShowProgress(0);
        ShowOffer();
    }
}

void StoreAppFlow::BindTile(bool installed) {
    if (std::shared_ptr<DownloadFile> running = RunningDownload())
        m_Download = running;
    else if (IsPending() && !ApkOnDisk())
        ResumePending();
    if (installed && !IsOlderInstalled()) {
        Show(StoreAppState::Open, App().appName);
        return;
    }
    if (ApkOnDisk()) {
        Show(StoreAppState::Install);
    } else if (m_Download) {
        // The paused look also stands for a finished download; only a
        // waiting, loading or paused one has a status text.
        switch (m_Download->state.load()) {
            case DownloadFile::StateType::Pause: Show(StoreAppState::Paused); break;
            case DownloadFile::StateType::End: Show(StoreAppState::Paused, App().appName); break;
            case DownloadFile::StateType::None: Show(StoreAppState::Downloading, App().appName); break;
            default: Show(StoreAppState::Downloading); break;
        }
    } else {
        Show(installed ? StoreAppState::Update : StoreAppState::Get, App().appName);
    }
}

void StoreAppFlow::TakeDownload(const std::shared_ptr<DownloadFile>& file) {
    m_Download = file;
    if (m_Variant.takesOverCompletion) file->completeCallback = Completion();
    const DownloadFile::StateType state = file->state;
    Show(state == DownloadFile::StateType::Pause ? StoreAppState::Paused : StoreAppState::Downloading);
    m_Holder.ShowProgress(file->progress());
    StartProgressRoutine();
}

void StoreAppFlow::ResumePending() {
    auto file = std::make_shared<DownloadFile>(Package().appPackageOssUrl, m_LocalPath);
    file->completeCallback = Completion();
    file->AsyncLoad();
    m_Download = file;
    AppDownloadLogic::DownLoadFileDic[m_LocalPath] = file;
    AppDownloadLogic::AppInfoDataDic[m_LocalPath] = *m_Record;
    if (m_Variant.binding == StoreAppFlowVariant::Binding::Button) Show(StoreAppState::Downloading);
    StartProgressRoutine();
    if (m_Variant.resumeSendsAddDownloadApp) SendRecord(VadevFramework::ViewEventID::AddDownloadApp, m_Record);
}

void StoreAppFlow::Tap() {
    if (!m_Record) {
        if (!m_Model) return;
        if (m_Variant.binding == StoreAppFlowVariant::Binding::Tile)
            StoreAppOpener::OpenTileModel(m_Model);
        else
            StoreAppOpener::OpenCardModel(m_Model);
        return;
    }
    const bool installed = AndroidUtils::isAppInstalled(Package().appPackagePath);
    if (m_Variant.tapOtherwise == StoreAppFlowVariant::TapOtherwise::PauseResume) {
        if (!installed || IsOlderInstalled())
            TapPauseResume();
        else
            StoreAppOpener::OpenInstalled(m_Record, m_Variant.checksMinimumVersion);
        return;
    }
    const std::int64_t local = InstallAppController::Instance().GetAppVersionCode(Package().appPackagePath);
    if (installed && local >= Package().appPackageVersionCode)
        StoreAppOpener::OpenInstalled(m_Record, m_Variant.checksMinimumVersion);
    else
        TapGet();
}

void StoreAppFlow::TapGet() {
    if (AppDownloadLogic::BuildChannel == kGoogleChannel)
        Toast::ShowIconToast(ToastType::warning, TDLanguageTable::Get("PhoneGet"), kWarningSeconds);
    else if (ApkOnDisk())
        Install();
    else if (AppDownloadLogic::DownLoadFileDic.contains(m_LocalPath))
        Cancel();
    else if (App().storeAppPrice > 0)
        Toast::ShowIconToast(ToastType::warning, TDLanguageTable::Get("PhoneBuy"), kWarningSeconds);
    else
        StartDownload();
}

void StoreAppFlow::TapPauseResume() {
    if (ApkOnDisk()) {
        Install();
        return;
    }
    if (!m_Download) return;
    const DownloadFile::StateType state = m_Download->state;
    if (state == DownloadFile::StateType::Wait || state == DownloadFile::StateType::Loading) {
        m_Download->AsyncPause();
        Show(StoreAppState::Paused);
        Toast::Show(TDLanguageTable::Get("DownloadPause"), kWarningSeconds);
    } else {
        Show(StoreAppState::Downloading);
        m_Download->AsyncLoad();
    }
}

void StoreAppFlow::StartDownload() {
    auto file = std::make_shared<DownloadFile>(Package().appPackageOssUrl, m_LocalPath);
    file->completeCallback = Completion();
    AppDownloadLogic::DownLoadFileDic[m_LocalPath] = file;
    AppDownloadLogic::AppInfoDataDic[m_LocalPath] = *m_Record;
    AppDownloadLogic::AddDownloadingAppinfo(App().appId);
    m_Download = file;
    // The grid's listener may add a tile (and bind it) before the transfer is queued.
    SendRecord(VadevFramework::ViewEventID::AddDownloadApp, m_Record);
    file->AsyncLoad();
    if (m_Download != file) return;  // rebound by a listener
    Show(StoreAppState::Downloading);
    StartProgressRoutine();
}

void StoreAppFlow::Install() {
    if (!AppDownloadLogic::AppInfoDataDic.contains(m_LocalPath))
        AppDownloadLogic::AppInfoDataDic[m_LocalPath] = *m_Record;
    Toast::ShowIconToast(ToastType::finish, App().appName + " " + TDLanguageTable::Get("installing"),
                         StoreDownloadCompletion::kInstallToastSeconds);
    Show(StoreAppState::Install);
    if (!AppDownloadLogic::InstallApp(m_LocalPath)) ApkRefused();
}

void StoreAppFlow::ApkRefused() {
    StoreDownloadCompletion::ShowRefused();
    StopProgressRoutine();
    m_Download.reset();
    m_Holder.ShowProgress(0);
    if (m_Variant.binding == StoreAppFlowVariant::Binding::Tile)
        Show(StoreAppState::Get, App().appName);
    else
        ShowOffer();
}

void StoreAppFlow::Cancel() {
    if (!m_Record) return;
    const std::shared_ptr<AppInfoData> record = m_Record;
    AppDownloadLogic::RemoveDownloadingAppinfo(App().appId);
    AppDownloadLogic::RemoveDownLoadFileDic(m_LocalPath);
    AppDownloadLogic::AppInfoDataDic.erase(m_LocalPath);
    std::error_code error;
    std::filesystem::remove(m_LocalPath, error);
    if (m_Variant.binding == StoreAppFlowVariant::Binding::Button) {
        if (AndroidUtils::isAppInstalled(Package().appPackagePath))
            Show(StoreAppState::Update);
        else
            ShowOffer();
    }
    StopProgressRoutine();
    m_Holder.ShowProgress(0);
    m_Download.reset();
    SendRecord(VadevFramework::ViewEventID::DeleteHomeApp, record);
}

void StoreAppFlow::ShowOffer() {
    Show(m_Record && App().storeAppPrice > 0 ? StoreAppState::Price : StoreAppState::Get);
}

void StoreAppFlow::Show(StoreAppState state) {
    switch (state) {
        case StoreAppState::Unbound: Show(state, std::string()); return;
        case StoreAppState::Open: Show(state, TDLanguageTable::Get("Open")); return;
        case StoreAppState::Update: Show(state, TDLanguageTable::Get("appUpdate")); return;
        case StoreAppState::Install: Show(state, TDLanguageTable::Get("LabInstall")); return;
        case StoreAppState::Downloading: Show(state, TDLanguageTable::Get("downloading")); return;
        case StoreAppState::Paused: Show(state, TDLanguageTable::Get("DownloadPause")); return;
        case StoreAppState::Get: Show(state, TDLanguageTable::Get("Get")); return;
        case StoreAppState::Price: Show(state, PriceText(App().storeAppPrice)); return;
    }
}

void StoreAppFlow::Show(StoreAppState state, const std::string& text) {
    m_State = state;
    m_Holder.ShowText(text);
    m_Holder.ShowState(state);
}

void StoreAppFlow::SendRecord(VadevFramework::ViewEventID eventId, const std::shared_ptr<AppInfoData>& record) {
    VadevFramework::EventSystemManager::Instance().Send(eventId, {Engine::Value::FromObject(record)});
}

void StoreAppFlow::StartProgressRoutine() {
    if (!m_Variant.runsProgressRoutine || (m_ProgressTask && m_ProgressTask->Running())) return;
    m_ProgressTask = VadevFramework::Task::CreateTask(ProgressRoutine());
}

void StoreAppFlow::StopProgressRoutine() {
    if (!m_ProgressTask) return;
    m_ProgressTask->Stop();
    m_ProgressTask.reset();
}

Engine::Routine StoreAppFlow::ProgressRoutine() {
    m_Holder.ShowProgress(0);
    co_yield nullptr;
    while (true) {
        if (!m_Download) {
            co_yield nullptr;
            continue;
        }
        if (ProgressTick()) co_return;
        co_yield Engine::WaitForSeconds{1};
        if (!m_Download) co_return;
    }
}

bool StoreAppFlow::ProgressTick() {
    if (!m_Download) return true;
    const float progress = m_Download->progress();
    m_Holder.ShowProgress(progress);
    return progress >= 1.0f;
}

DownloadFile::CompleteCallback StoreAppFlow::Completion() {
    return [this, life = m_Life.Watch()](const std::shared_ptr<DownloadFile>& file) {
        if (life.expired())
            StoreDownloadCompletion::CompleteWithoutHolder(file);
        else
            DownloadComplete(file);
    };
}

void StoreAppFlow::DownloadComplete(const std::shared_ptr<DownloadFile>& file) {
    if (!file) return;
    // A holder rebound to another app since the download began draws nothing of it.
    const bool shown = m_Record && file->localPath == m_LocalPath;
    if (shown) {
        // The whole file is in, whatever the routine showed of it last.
        m_Holder.ShowProgress(1);
        m_Holder.OnDownloadComplete();
        if (m_Variant.installTextBeforeFileTest && file == m_Download) Show(StoreAppState::Install);
    }
    using Result = StoreDownloadCompletion::Result;
    const Result result = StoreDownloadCompletion::Finish(file, shown ? m_Record : nullptr);
    if (!shown) {
        if (result == Result::Refused) StoreDownloadCompletion::ShowRefused();
        return;
    }
    if (result == Result::Requested)
        Show(StoreAppState::Install);
    else if (result == Result::Refused)
        ApkRefused();
}

void StoreAppFlow::InstallComplete(int, const Engine::ObjectArray& param) {
    if (param.size() < 2 || m_State == StoreAppState::Unbound) return;
    const std::string* package = param[0].As<std::string>();
    const bool* installed = param[1].As<bool>();
    if (!package || !installed || *package != PackageName()) return;
    if (m_Variant.installTrue == StoreAppFlowVariant::InstallTrue::Tile) {
        if (*installed && m_Record) TileInstalled();
        return;
    }
    if (!*installed) {
        if (m_Variant.installFalse == StoreAppFlowVariant::InstallFalse::Nothing) return;
        ShowOffer();
        if (m_Variant.installFalse == StoreAppFlowVariant::InstallFalse::TextBarRoutine) {
            m_Holder.ShowProgress(0);
            StopProgressRoutine();
        }
        return;
    }
    Show(StoreAppState::Open);
    if (m_Variant.installStopsRoutine) StopProgressRoutine();
    const std::optional<std::string> path = AppDownloadLogic::GetLocalPath(*package);
    if (!path) return;
    const AppData& pending = *AppDownloadLogic::AppInfoDataDic.at(*path).data;
    const std::string appName = pending.appName;
    const std::string appId = pending.appId;
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_ARSTORE, "InstalledAndUpdate_" + appName, {});
    Toast::Show(appName + " " + TDLanguageTable::Get("installation complete"),
                StoreDownloadCompletion::kInstallToastSeconds);
    std::error_code error;
    std::filesystem::remove(*path, error);
    AppDownloadLogic::RemoveDownloadingAppinfo(appId);
}

void StoreAppFlow::TileInstalled() {
    Show(StoreAppState::Open, App().appName);
    Toast::Show(App().appName + " " + TDLanguageTable::Get("installation complete"),
                StoreDownloadCompletion::kInstallToastSeconds);
    std::error_code error;
    std::filesystem::remove(m_LocalPath, error);
    AppDownloadLogic::RemoveDownloadingAppinfo(App().appId);
    AppDownloadLogic::AppInfoDataDic.erase(m_LocalPath);
    m_Listeners.UnRegister(VadevFramework::AndroidEventID::InstallAPK,
                           VadevFramework::OnEvent::Bind<&StoreAppFlow::InstallComplete>(this));
}

}  // namespace Nimbo
