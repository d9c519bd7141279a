/*
 * Holds the path rules for downloads: partial file names, parent folders and the user's downloads
 * folder.
 */
#include "shell/download/DownloadUtil.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"

namespace Nimbo {

std::string DownloadUtil::GetTmpPath(const std::string& localPath, int i) {
    return localPath + "_" + std::to_string(i);
}

void DownloadUtil::CheckDir(const std::string& filePath) {
    const auto folder = std::filesystem::path(filePath).parent_path();
    std::error_code error;
    // A bare file name has no parent to create. Errors are not reported here; they surface when
    // the file is opened.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
}

std::string DownloadUtil::DownloadsPath() {
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : Engine::Application::persistentDataPath()) + "/Downloads";
}

}  // namespace Nimbo
