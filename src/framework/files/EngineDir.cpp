/*
 * Builds the asset and data roots as plain texts from the engine's folders. The archive test runs
 * again on each call and nothing is cached.
 */
#include "framework/files/EngineDir.h"

#include <filesystem>

#include "engine/core/Application.h"

namespace VadevFramework {
namespace {

using Engine::Application;
using Engine::RuntimePlatform;

bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

}  // namespace

bool EngineDir::PackageIsArchive() {
    std::error_code error;
    // The platform is tested first, so other platforms never touch the disk here. The error_code
    // overload does not throw: a path that is missing or can't be examined counts as an archive.
    return OnAndroid() && !std::filesystem::is_directory(Application::dataPath(), error);
}

std::string EngineDir::StreamingAssets() {
    return PackageIsArchive() ? Application::dataPath() + "!assets" : Application::streamingAssetsPath();
}

std::string EngineDir::StreamingAssetsAsync() {
    return PackageIsArchive() ? "jar:file://" + Application::dataPath() + "!/assets"
                              : Application::streamingAssetsPath();
}

std::string EngineDir::PersistentData() { return "file://" + Application::persistentDataPath(); }

}  // namespace VadevFramework
