/*
 * Loads image files synchronously after checking where they lie. Load asks Get, which rests on
 * Check: the path must exist, resolve to a place inside a readable folder and be a regular file
 * before it is opened. The added folders are one static list shared by all loaders, so a change to
 * it affects them all.
 */
#include "framework/textures/LocalDiskTextureLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;

void LogLoaderError(std::string_view func, const std::string& info) {
    UniError::Log("LocalDiskTextureLoader", func, info);
}

// The path with "..", links and relative parts resolved; empty when that fails.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : resolved;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    // An empty folder, such as one that failed to resolve, would otherwise count as a prefix of
    // every path.
    if (folder.empty()) return false;
    // Compares whole path components, not characters: /data/app2/x.png is not inside /data/app,
    // because "app2" differs from "app".
    auto [end, unused] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    (void)unused;
    return end == folder.end();
}

}  // namespace

std::vector<fs::path>& LocalDiskTextureLoader::AddedFolders() {
    static std::vector<fs::path> folders;
    return folders;
}

void LocalDiskTextureLoader::AddReadableFolder(const fs::path& folder) { AddedFolders().push_back(folder); }

void LocalDiskTextureLoader::ResetReadableFolders() { AddedFolders().clear(); }

bool LocalDiskTextureLoader::IsInReadableFolder(const fs::path& path) {
    const fs::path file = Resolved(path);
    if (file.empty()) return false;
    std::vector<fs::path> folders{Engine::Application::persistentDataPath(),
                                  Engine::Application::streamingAssetsPath()};
    folders.insert(folders.end(), AddedFolders().begin(), AddedFolders().end());
    // The folders are resolved like the file; otherwise a link in a folder's own path would make
    // its files seem to lie outside.
    return std::any_of(folders.begin(), folders.end(),
                       [&](const fs::path& folder) { return IsInside(file, Resolved(folder)); });
}

LocalDiskTextureLoader::Access LocalDiskTextureLoader::Check(const std::string& path) {
    std::error_code error;
    // A missing path is not logged, so a caller can tell a name that is not local from a refusal.
    if (path.empty() || !fs::exists(path, error)) return Access::kNotLocal;
    if (!IsInReadableFolder(path)) {
        LogLoaderError("Get", "Not in a readable folder:" + path);
        return Access::kRefused;
    }
    if (!fs::is_regular_file(path, error)) {
        LogLoaderError("Get", "Not a regular file:" + path);
        return Access::kRefused;
    }
    return Access::kReadable;
}

void LocalDiskTextureLoader::Load(const std::string& path, TextureCallback callback) {
    std::shared_ptr<Engine::Texture2D> texture;
    if (!Get(path)) {
        LogLoaderError("Load", "No readable file:" + path);
    } else if (std::ifstream in{path, std::ios::binary}; !in) {
        LogLoaderError("Load", "Cannot read " + path);
    } else {
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto decoded = Engine::TextureFromFileBytes(bytes);
        if (decoded)
            texture = decoded.TakeValue();
        else
            LogLoaderError("Load", "Cannot decode " + path + ": " + decoded.error());
    }
    // Every branch ends here, so the callback is called once, with nothing after a failure.
    if (callback) callback(texture);
}

}  // namespace VadevFramework
