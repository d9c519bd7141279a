#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Nimbo {

// Where screenshots and recordings land and how they are named. The phone's
// folders lie under the storage root (the data folder cut before
// "Android", AppDownloadLogic::StorageRoot): "/storage/emulated/0/" on the
// phone, the data folder itself off it, so nothing lands in the machine's
// own root.
class CaptureFiles {
public:
    CaptureFiles() = delete;

    static constexpr const char* kProductWord = "Nimbo";
    static constexpr const char* kRecordingMark = "recording";

    // "/storage/emulated/0/DCIM/Screenshots"
    static std::string ScreenshotFolder();
    // "/storage/emulated/0/DCIM/ScreenRecorder"
    static std::string ScreenRecorderFolder();
    // The app's external files folder, "/storage/emulated/0/Android/data/com.quorvel.mobile.nimbo/files",
    // where the recorder writes.
    static std::string AppFilesFolder();

    // "Nimbo", the local time as "yyyyMMddHHmmssffff" (four digits of
    // ten-thousandths of a second), then the extension (".jpg").
    static std::string FileName(std::chrono::system_clock::time_point time, std::string_view extension);

    // Deletes every file of the app's files folder whose name ends in ".mp4"
    // and contains "recording", except those still being written; how many went.
    static int DeleteLeftoverRecordings(const std::function<bool(const std::string& path)>& beingWritten);
};

}  // namespace Nimbo
