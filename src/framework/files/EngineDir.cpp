#include "framework/files/EngineDir.h"

#include "engine/core/Application.h"

namespace VadevFramework {
namespace {

using Engine::Application;
using Engine::RuntimePlatform;

bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

}  // namespace

std::string EngineDir::StreamingAssets() {
    return OnAndroid() ? Application::dataPath() + "!assets" : Application::streamingAssetsPath();
}

std::string EngineDir::StreamingAssetsAsync() {
    return OnAndroid() ? "jar:file://" + Application::dataPath() + "!/assets" : Application::streamingAssetsPath();
}

std::string EngineDir::PersistentData() { return "file://" + Application::persistentDataPath(); }

}  // namespace VadevFramework
