#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/QueryAppInfoTask.h"

namespace Nimbo {

class DownloadFile;

// The shared bookkeeping of store app downloads, for every screen that runs
// the download-and-install flow: the downloads of this process by local APK
// path, the store record of each APK file, the app ids still waiting to be
// installed (saved in "DownloadingAppinfo.es3" under "DownloadingAppinfo",
// rewritten on each change) and the build channel that decides whether the
// store may download at all. The store flow reads and writes the maps
// directly; they are walked in path order. Main thread only.
class AppDownloadLogic {
public:
    static constexpr const char* kSaveFile = "DownloadingAppinfo.es3";
    static constexpr const char* kSaveKey = "DownloadingAppinfo";

    static inline std::string BuildChannel = "common";
    static inline std::map<std::string, std::shared_ptr<DownloadFile>> DownLoadFileDic;
    static inline std::map<std::string, VadevFramework::NetworkModule::AppInfoData> AppInfoDataDic;

    // Start-up: reads the build channel and the pending app ids and, once
    // the configuration tables are read (the language of the query is the
    // language table's "LanguageEnum", a value that is no integer counting
    // as Chinese), asks the store for the record of each. Only the last
    // call's query goes out. An id is dropped for good only when
    // the store answers that it has no such app (no record, or 404); a
    // failed transfer keeps it for the next start.
    static void Initialized();

    static void GetAppInfoData(const std::string& appid, const std::string& languageType,
                               VadevFramework::NetworkModule::QueryAppInfoTask::Callback callback);
    static void GetAppInfoDataByPath(const std::string& packagePath, const std::string& languageType,
                                     VadevFramework::NetworkModule::QueryAppInfoTask::Callback callback);

    // The storage root, "Download/", the first package's Android package
    // name, "_", its version code and ".apk". The storage root is the data
    // folder cut before its first "Android" (the data folder itself when it
    // has none). Empty, with a log line, for a record without a package or
    // whose package name is not made of package-name characters (letters,
    // digits, "_" and single dots), so that no file lands outside the folder.
    static std::string GenerateLocalPath(const VadevFramework::NetworkModule::AppInfoData& appInfoData);
    static std::string StorageRoot();

    // The first record whose first package has this Android package name (exactly).
    static std::optional<std::string> GetLocalPath(const std::string& packageName);
    static std::optional<std::string> GetAppName(const std::string& packageName);
    static bool ContainsPackageName(const std::string& packageName);

    static const std::vector<std::string>& SaveDownloadFileList() { return downloadFileList; }
    // Adds a pending app id, saving the list; nothing when it is there already.
    static void AddDownloadingAppinfo(const std::string& appid);
    // Removes a pending app id; the list is saved in any case.
    static void RemoveDownloadingAppinfo(const std::string& appid);
    // Stops a download, deletes its partial files and forgets it.
    static void RemoveDownLoadFileDic(const std::string& localPath);

    // The install request for a downloaded APK: sent to the Android side
    // ("PACKAGE_UPDATE") only when the file's size and MD5 match what the
    // store record kept for the path says (what the record gives of them). A
    // file that does not match is deleted with a log line and nothing is
    // installed; false then, as for a path without a record.
    static bool InstallApp(const std::string& localPath);

    // Forgets everything held in memory (tests: a new process).
    static void Reset();

private:
    static void RestorePending();
    static void SaveList();
    static const std::pair<const std::string, VadevFramework::NetworkModule::AppInfoData>* FindByPackage(
        const std::string& packageName);

    static inline std::vector<std::string> downloadFileList;
    static inline VadevFramework::NetworkModule::QueryAppInfoTask task;
    // Counts the start-ups (and resets): a restore waiting for the tables
    // from an earlier one asks nothing.
    static inline int restoreGeneration = 0;
};

}  // namespace Nimbo
