#pragma once

#include <string>

namespace Nimbo {

// Paths of the file downloader. Stateless; callable from any thread.
class DownloadUtil {
public:
    // The partial file of slot `i` of a download: the target path, "_", and i (a.apk_0).
    static std::string GetTmpPath(const std::string& localPath, int i);
    // Creates the folder of `filePath` when it does not exist.
    static void CheckDir(const std::string& filePath);
    // The user's documents folder followed by "/Downloads".
    static std::string DownloadsPath();
};

}  // namespace Nimbo
