#pragma once

#include <memory>

#include "shell/cloud/AppInfoData.h"

namespace Nimbo {

class DownloadFile;

// The steps of a store download's completion that need no holder, shared by
// the store app flow and by a completion that has outlived its flow: the
// sound, the finished transfer forgotten, and for the APK on disk the
// "installing" toast and the install request, sent only when the APK's size
// and MD5 match its store record (AppDownloadLogic::InstallApp, which
// deletes a file that does not). Main thread only.
class StoreDownloadCompletion {
public:
    StoreDownloadCompletion() = delete;

    static constexpr float kInstallToastSeconds = 5;
    // The text toast of an APK that failed its check.
    static constexpr const char* kApkBrokenKey = "ApkBroken";

    enum class Result {
        NoApk,      // no file at the path
        NoRecord,   // no store record for the path: logged, nothing installed
        Requested,  // the install was asked for
        Refused,    // the file failed its check and is deleted
    };

    // The record is the bookkeeping's for the file's path; `bound` stands in
    // when the bookkeeping has none and it is the record of that path.
    static Result Finish(const std::shared_ptr<DownloadFile>& file,
                         const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& bound);
    // Finish without a holder; a refused file shows its error.
    static void CompleteWithoutHolder(const std::shared_ptr<DownloadFile>& file);
    static void ShowRefused();
};

}  // namespace Nimbo
