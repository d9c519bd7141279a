/*
 * Remembers across restarts which store apps still wait to be installed, and ties each APK path to
 * the store record it came from. Initialized loads the saved ids and, once the tables are read,
 * RestorePending queries the store for each and files the answers in AppInfoDataDic under the path
 * GenerateLocalPath builds. The lookups by package name and the check in InstallApp work from that
 * map, so they fail until a record is filed. All state is static and unlocked.
 */
#include "shell/download/AppDownloadLogic.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/tables/TableModule.h"
#include "framework/util/MD5.h"
#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidUtils.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/StrDef.h"
#include "shell/download/DownloadFile.h"
#include "shell/util/LanguageEnum.h"
#include "shell/util/PackageName.h"

namespace Nimbo {
namespace {

// Lets an MD5 match whichever case its hex digits are in. The sizes are compared first because
// std::equal reads as many characters of b as a has; the cast keeps negative char values out of
// tolower, where they are undefined.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void AppDownloadLogic::Initialized() {
    // Without a channel from the Android side, BuildChannel keeps the value it had.
    if (Platform::JavaString channel = AndroidUtils::GetBuildChannel()) BuildChannel = *channel;
    downloadFileList = Platform::SaveSystem::Instance().Load<std::vector<std::string>>(kSaveKey, {}, kSaveFile);
    // The language comes from the language table: ask only once it is read.
    VadevFramework::TableModule::AddReadFinished([generation = ++restoreGeneration] {
        // Each callback holds the number of its own start-up. After two calls before the tables
        // are read, the callbacks hold 1 and 2 while the counter is 2, so only the second
        // restores.
        if (generation == restoreGeneration) RestorePending();
    });
}

void AppDownloadLogic::RestorePending() {
    const std::string languageType = LanguageEnum::Value() != 0 ? "us" : "cn";
    // Walks a copy, because the callback may erase from downloadFileList, which would invalidate
    // the loop's iterators if an answer came before the query call returned.
    for (const std::string& appid : std::vector<std::string>(downloadFileList)) {
        GetAppInfoData(
            appid, languageType,
            [appid](bool success, std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> record, long status) {
                // A 404 is the store's answer only when the address asked was well formed.
                const bool wellFormed = VadevFramework::NetworkModule::CloudEndpoints::IsServiceBase(
                    VadevFramework::NetworkModule::StrDef::AR_SERVICE());
                // Either a successful query without data or a 404 from a well-formed address means
                // the app is gone; a 404 from a malformed address proves nothing about the app, so
                // the id stays.
                const bool noSuchApp = (success && !record->data) || (status == 404 && wellFormed);
                if (noSuchApp) {
                    RemoveDownloadingAppinfo(appid);
                    return;
                }
                if (!success) return;  // asked again at the next start
                const std::string localPath = GenerateLocalPath(*record);
                // An empty path means the record was refused; filing it would put unrelated
                // records under one empty key.
                if (!localPath.empty()) AppInfoDataDic[localPath] = *record;
            });
    }
}

void AppDownloadLogic::GetAppInfoData(const std::string& appid, const std::string& languageType,
                                      VadevFramework::NetworkModule::QueryAppInfoTask::Callback callback) {
    task.Query(appid, languageType, std::move(callback));
}

void AppDownloadLogic::GetAppInfoDataByPath(const std::string& packagePath, const std::string& languageType,
                                            VadevFramework::NetworkModule::QueryAppInfoTask::Callback callback) {
    task.QueryByPath(packagePath, languageType, std::move(callback));
}

std::string AppDownloadLogic::StorageRoot() {
    std::string root = Engine::Application::persistentDataPath();
    // Cuts at the first match: "/storage/emulated/0/Android/data/app/files" gives
    // "/storage/emulated/0/". Without a match, "/home/data" gets a final slash, since
    // GenerateLocalPath appends "Download/" directly.
    const auto android = root.find("Android");
    if (android != std::string::npos) return root.substr(0, android);
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}

std::string AppDownloadLogic::GenerateLocalPath(const VadevFramework::NetworkModule::AppInfoData& appInfoData) {
    const VadevFramework::NetworkModule::AppPackageInfo* package = appInfoData.FirstPackage();
    if (!package) {
        Engine::Debug::LogError("AppDownloadLogic: a store record without a package has no local path");
        return {};
    }
    // The name becomes part of a file path, so it is checked before use. Only its length is
    // logged, not the rejected text.
    if (!PackageName::IsValid(package->appPackagePath)) {
        Engine::Debug::LogError("AppDownloadLogic: the store record's package name (" +
                                std::to_string(package->appPackagePath.size()) + " characters) is not a package name");
        return {};
    }
    // With root "/sdcard/", package "com.example.app" and version 12 this gives
    // "/sdcard/Download/com.example.app_12.apk"; another version gets a file of its own.
    return StorageRoot() + "Download/" + package->appPackagePath + "_" +
           std::to_string(package->appPackageVersionCode) + ".apk";
}

const std::pair<const std::string, VadevFramework::NetworkModule::AppInfoData>* AppDownloadLogic::FindByPackage(
    const std::string& packageName) {
    for (const auto& entry : AppInfoDataDic) {
        const VadevFramework::NetworkModule::AppPackageInfo* package = entry.second.FirstPackage();
        // The pointer leads into the map itself, so it holds only until that entry is erased or
        // the map cleared; the public lookups copy what they need from it.
        if (package && package->appPackagePath == packageName) return &entry;
    }
    return nullptr;
}

std::optional<std::string> AppDownloadLogic::GetLocalPath(const std::string& packageName) {
    const auto* entry = FindByPackage(packageName);
    if (!entry) return std::nullopt;
    return entry->first;
}

std::optional<std::string> AppDownloadLogic::GetAppName(const std::string& packageName) {
    const auto* entry = FindByPackage(packageName);
    if (!entry) return std::nullopt;
    return entry->second.data->appName;
}

bool AppDownloadLogic::ContainsPackageName(const std::string& packageName) {
    return FindByPackage(packageName) != nullptr;
}

void AppDownloadLogic::AddDownloadingAppinfo(const std::string& appid) {
    // Keeps each id in the list once, which is why removal needs to erase only the first match.
    if (std::find(downloadFileList.begin(), downloadFileList.end(), appid) != downloadFileList.end()) return;
    downloadFileList.push_back(appid);
    SaveList();
}

void AppDownloadLogic::RemoveDownloadingAppinfo(const std::string& appid) {
    const auto found = std::find(downloadFileList.begin(), downloadFileList.end(), appid);
    if (found != downloadFileList.end()) downloadFileList.erase(found);
    SaveList();
}

void AppDownloadLogic::RemoveDownLoadFileDic(const std::string& localPath) {
    const auto found = DownLoadFileDic.find(localPath);
    if (found == DownLoadFileDic.end()) return;
    try {
        // The download leaves the downloader before its partial files are deleted. A null entry
        // has nothing to stop and is just erased, and a thrown exception is logged without keeping
        // the entry.
        if (found->second) {
            found->second->AsyncRemove();
            found->second->ClearTmp();
        }
    } catch (const std::exception&) {
        Engine::Debug::LogError("DownLoadFileDic.Remove:" + localPath);
    }
    DownLoadFileDic.erase(localPath);
}

bool AppDownloadLogic::InstallApp(const std::string& localPath) {
    const auto found = AppInfoDataDic.find(localPath);
    const VadevFramework::NetworkModule::AppPackageInfo* package =
        found == AppInfoDataDic.end() ? nullptr : found->second.FirstPackage();
    if (!package) {
        Engine::Debug::LogError("AppDownloadLogic: no store record for " + localPath);
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(localPath, error);
    std::string mismatch;
    // The checks run from cheap to costly: readable, then size, then MD5, which needs the whole
    // file read. A recorded size of 0 or less, or an empty MD5, skips that check.
    if (error)
        mismatch = "it cannot be read";
    else if (package->appPackageSize > 0 && size != static_cast<std::uintmax_t>(package->appPackageSize))
        mismatch = std::to_string(size) + " bytes, not " + std::to_string(package->appPackageSize);
    else if (!package->md5.empty() &&
             !EqualsIgnoringCase(VadevFramework::MD5::GetMD5HashFromFile(localPath), package->md5))
        mismatch = "its MD5 is not the store's";
    if (!mismatch.empty()) {
        Engine::Debug::LogError("AppDownloadLogic: " + localPath + " is not the store's APK (" + mismatch +
                                "): deleted, not installed");
        // Deleting the mismatched file means it cannot be taken for a finished download later; the
        // error code overload keeps a failed deletion from throwing.
        std::filesystem::remove(localPath, error);
        return false;
    }
    AndroidUtils::InstallApp(package->appPackagePath, localPath, true);
    return true;
}

void AppDownloadLogic::SaveList() { Platform::SaveSystem::Instance().Save(kSaveKey, downloadFileList, kSaveFile); }

void AppDownloadLogic::Reset() {
    BuildChannel = "common";
    DownLoadFileDic.clear();
    AppInfoDataDic.clear();
    downloadFileList.clear();
    // Counted up, not set back to zero: a callback still waiting for the tables could otherwise
    // match a later start-up's number.
    ++restoreGeneration;
}

}  // namespace Nimbo
