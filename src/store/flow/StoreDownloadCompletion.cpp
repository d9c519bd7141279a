/*
 * Carries a finished store download to its install request and returns the outcome as a Result, so
 * a caller with a holder can react itself while CompleteWithoutHolder shows the error directly.
 * The store record comes from AppDownloadLogic::AppInfoDataDic, keyed by the APK's local path.
 */
#include "store/flow/StoreDownloadCompletion.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/tables/TDLanguage.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/download/DownloadFile.h"
#include "shell/toast/Toast.h"

namespace Nimbo {

using VadevFramework::TDLanguageTable;

StoreDownloadCompletion::Result StoreDownloadCompletion::Finish(
    const std::shared_ptr<DownloadFile>& file,
    const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& bound) {
    if (VadevFramework::SoundEffectManager::Instance().IsSoundEffectEnable())
        VadevFramework::AudioManager::Instance().PlaySound("Download");
    const std::string path = file->localPath;
    // The transfer entry is dropped before the checks, so it is gone on every outcome, NoApk and
    // NoRecord included.
    AppDownloadLogic::RemoveDownLoadFileDic(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Result::NoApk;
    auto found = AppDownloadLogic::AppInfoDataDic.find(path);
    // The bound record counts only if it generates this very path. It is then stored under that
    // path before InstallApp runs, which is given nothing but the path.
    if (found == AppDownloadLogic::AppInfoDataDic.end() && bound && AppDownloadLogic::GenerateLocalPath(*bound) == path)
        found = AppDownloadLogic::AppInfoDataDic.emplace(path, *bound).first;
    if (found == AppDownloadLogic::AppInfoDataDic.end() || !found->second.data) {
        Engine::Debug::LogError("StoreAppFlow: the finished download " + path +
                                " has no store record; it is not installed");
        return Result::NoRecord;
    }
    Toast::ShowIconToast(ToastType::finish, found->second.data->appName + " " + TDLanguageTable::Get("installing"),
                         kInstallToastSeconds);
    return AppDownloadLogic::InstallApp(path) ? Result::Requested : Result::Refused;
}

void StoreDownloadCompletion::CompleteWithoutHolder(const std::shared_ptr<DownloadFile>& file) {
    if (Finish(file, nullptr) == Result::Refused) ShowRefused();
}

void StoreDownloadCompletion::ShowRefused() { Toast::Show(TDLanguageTable::Get(kApkBrokenKey), kInstallToastSeconds); }

}  // namespace Nimbo
