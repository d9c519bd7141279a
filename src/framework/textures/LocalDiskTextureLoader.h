#pragma once

#include <filesystem>
#include <vector>

#include "framework/textures/ICustomTextureLoader.h"

namespace VadevFramework {

// The texture source for image files on the device (PNG, JPEG or BMP),
// read and decoded at once. Only files inside the readable folders are
// read: the app's data folder, its package folder, and the folders added
// with AddReadableFolder (the device's media folders); a path is judged
// after resolving "..", symbolic links and relative parts. Main thread only.
class LocalDiskTextureLoader : public ICustomTextureLoader {
public:
    enum class Access {
        kNotLocal,  // nothing on the device has this name
        kReadable,  // a regular file inside a readable folder
        kRefused,   // on the device, but outside the readable folders or not a file (logged)
    };
    static Access Check(const std::string& path);
    // True when Check finds the path readable.
    static bool Get(const std::string& path) { return Check(path) == Access::kReadable; }
    // Answers before returning: the decoded texture, or nothing (with an
    // error line) for a refused, unreadable or undecodable file.
    void Load(const std::string& path, TextureCallback callback) override;
    void StopLoad() override {}

    static void AddReadableFolder(const std::filesystem::path& folder);
    // Back to the data and package folders only.
    static void ResetReadableFolders();

private:
    static bool IsInReadableFolder(const std::filesystem::path& path);
    static std::vector<std::filesystem::path>& AddedFolders();
};

}  // namespace VadevFramework
