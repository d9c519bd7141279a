/*
 * Builds the folders and time-based names for captures and deletes recordings left over in the
 * app's own files folder. The folder functions append to StorageRoot without a separator, so they
 * rely on it ending in a slash.
 */
#include "media/capture/CaptureFiles.h"

#include <ctime>
#include <filesystem>

#include "engine/core/Debug.h"
#include "shell/download/AppDownloadLogic.h"

namespace Nimbo {
namespace fs = std::filesystem;

std::string CaptureFiles::ScreenshotFolder() { return AppDownloadLogic::StorageRoot() + "DCIM/Screenshots"; }

std::string CaptureFiles::ScreenRecorderFolder() { return AppDownloadLogic::StorageRoot() + "DCIM/ScreenRecorder"; }

std::string CaptureFiles::AppFilesFolder() {
    return AppDownloadLogic::StorageRoot() + "Android/data/com.quorvel.mobile.nimbo/files";
}

std::string CaptureFiles::FileName(std::chrono::system_clock::time_point time, std::string_view extension) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    auto within = time - std::chrono::system_clock::from_time_t(seconds);
    if (within.count() < 0) within += std::chrono::seconds(1);  // to_time_t may round up
    // Units of 100 microseconds, cut off and not rounded: 0.1234567 s is 123456 microseconds and
    // gives 1234. The range 0 to 9999 fits the four digits printed below.
    const auto tenThousandths = std::chrono::duration_cast<std::chrono::microseconds>(within).count() / 100;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0. The zero padding makes names of the same
    // extension sort by local time.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%04d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(tenThousandths));
    return std::string(kProductWord) + text + std::string(extension);
}

int CaptureFiles::DeleteLeftoverRecordings(const std::function<bool(const std::string& path)>& beingWritten) {
    std::error_code error;
    int deleted = 0;
    // With the error code, a folder that cannot be opened gives an empty loop and a result of 0
    // instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(AppFilesFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".mp4" || name.find(kRecordingMark) == std::string::npos) continue;
        // Called only for files that pass the name test, and without a check for an empty
        // function, so the caller must supply one.
        if (beingWritten(entry.path().string())) continue;
        if (fs::remove(entry.path(), error))
            ++deleted;
        else
            Engine::Debug::LogWarning("CaptureFiles: a leftover recording could not be deleted: " + error.message());
    }
    return deleted;
}

}  // namespace Nimbo
