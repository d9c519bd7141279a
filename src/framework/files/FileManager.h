#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "framework/core/Singleton.h"
#include "framework/files/FileBytes.h"
#include "framework/files/ZipArchive.h"

namespace VadevFramework {

// Reads the files that ship inside the app package, by a relative path that
// begins with "/" ("/config/guide.txt").
//
// On Android the package is the zip archive at the engine's data path
// (Application::dataPath()): it is opened when the manager is created and
// kept open; a file is the entry "assets" + relative path, matched without
// regard to letter case. On every other platform the package is the folder
// EngineDir::StreamingAssetsAsync() (the repository's assets/ on the host),
// and so it is on Android when the package path is a folder (the package
// unpacked, as the host runs it).
// The platform is read once, at creation.
//
// A path with a ".." segment is refused with an error line: it reads as
// absent. Reading errors are logged and give nothing.
//
// Callable from any thread (the table worker and the main thread both read);
// the archive has its own lock.
class FileManager : public Singleton<FileManager> {
public:
    // The program's manager: the current platform and package.
    FileManager();
    FileManager(Engine::RuntimePlatform platform, const std::string& packagePath);

    bool FileExists(const std::string& fileRelativePath) const;
    FileBytes ReadSync(const std::string& fileRelativePath) const;

private:
    std::string FolderPath(const std::string& fileRelativePath) const;

    std::unique_ptr<ZipArchive> m_ZipFile;
    bool m_Archived = false;  // the package is an archive
};

}  // namespace VadevFramework
