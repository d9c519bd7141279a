/*
 * Serves package files from either a zip archive or a folder, a choice fixed in the constructor.
 * Both public methods first refuse paths that climb out of the package, then turn the relative
 * path into an entry name or a folder path. Failures are logged here and reach the caller as an
 * absent file.
 */
#include "framework/files/FileManager.h"

#include <filesystem>

#include "engine/base/LocalFiles.h"
#include "engine/core/Debug.h"
#include "framework/files/EngineDir.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

using Engine::Debug;

// Has no trailing slash because the relative path brings it: "/config/guide.txt" becomes
// "assets/config/guide.txt".
const std::string kEntryPrefix = "assets";

bool Refused(const char* func, const std::string& path) {
    if (!Engine::HasParentSegment(path)) return false;
    UniError::Log("FileManager", func, {{"Path", path}}, "Path leaves the package");
    return true;
}

void LogReadError(const std::string& path, const std::string& reason) {
    UniError::Log("FileManager", "ReadSync", {{"Path", path}}, reason);
}

}  // namespace

FileManager::FileManager() : FileManager(Engine::Application::platform(), Engine::Application::dataPath()) {}

FileManager::FileManager(Engine::RuntimePlatform platform, const std::string& packagePath) {
    std::error_code error;
    m_Archived = platform == Engine::RuntimePlatform::Android && !std::filesystem::is_directory(packagePath, error);
    if (!m_Archived) return;
    Engine::ErrorOr<std::unique_ptr<ZipArchive>> opened = ZipArchive::Open(packagePath);
    // When opening fails, m_Archived stays true and m_ZipFile stays null. The manager then does
    // not fall back to the folder: FileExists answers false and ReadSync logs an error on each
    // call.
    if (opened)
        m_ZipFile = opened.TakeValue();
    else
        UniError::Log("FileManager", "FileManager", {{"Path", packagePath}}, opened.error());
}

bool FileManager::FileExists(const std::string& fileRelativePath) const {
    if (Refused("FileExists", fileRelativePath)) return false;
    if (m_Archived) return m_ZipFile && m_ZipFile->Contains(kEntryPrefix + fileRelativePath);
    std::error_code error;
    return std::filesystem::is_regular_file(FolderPath(fileRelativePath), error);
}

FileBytes FileManager::ReadSync(const std::string& fileRelativePath) const {
    if (Refused("ReadSync", fileRelativePath)) return std::nullopt;
    const bool zipped = m_Archived;
    if (zipped && !m_ZipFile) {
        Debug::LogError("can't open apk");
        return std::nullopt;
    }
    // The result has three outcomes: an error, a success holding no file, and a success holding
    // the bytes. The first two both return nothing to the caller.
    Engine::ErrorOr<FileBytes> bytes =
        zipped ? m_ZipFile->Read(kEntryPrefix + fileRelativePath) : Engine::ReadWholeFile(FolderPath(fileRelativePath));
    if (!bytes) {
        LogReadError(fileRelativePath, bytes.error());
        return std::nullopt;
    }
    // Only a missing archive entry is logged here; an empty result from the folder is passed on
    // without a message.
    if (zipped && !bytes.value()) Debug::LogError("Can't Find File " + fileRelativePath);
    return bytes.TakeValue();
}

// Adds the slash when the path lacks one, which the archive branch does not do. The root follows
// the engine's current folders, not the constructor's arguments.
std::string FileManager::FolderPath(const std::string& fileRelativePath) const {
    const std::string root = EngineDir::StreamingAssetsAsync();
    if (!fileRelativePath.empty() && fileRelativePath.front() == '/') return root + fileRelativePath;
    return root + "/" + fileRelativePath;
}

}  // namespace VadevFramework
