#include "framework/EngineDir.h"

#include "engine/Application.h"

namespace VadevFramework {
namespace {

using Engine::Application;
using Engine::RuntimePlatform;

bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

std::string ComputeStreamingAssets() {
    return OnAndroid() ? Application::dataPath() + "!assets" : Application::streamingAssetsPath();
}

std::string ComputeStreamingAssetsAsync() {
    return OnAndroid() ? "jar:file://" + Application::dataPath() + "!/assets" : Application::streamingAssetsPath();
}

std::string ComputePersistentData() { return "file://" + Application::persistentDataPath(); }

}  // namespace

std::string EngineDir::StreamingAssets() { return Cached(m_StreamingAssets, &ComputeStreamingAssets); }

std::string EngineDir::StreamingAssetsAsync() { return Cached(m_StreamingAssetsAsync, &ComputeStreamingAssetsAsync); }

std::string EngineDir::PersistentData() { return Cached(m_PersistentData, &ComputePersistentData); }

void EngineDir::Reset() {
    std::lock_guard guard(m_Lock);
    m_StreamingAssets.reset();
    m_StreamingAssetsAsync.reset();
    m_PersistentData.reset();
}

std::string EngineDir::Cached(std::optional<std::string>& slot, std::string (*compute)()) {
    std::lock_guard guard(m_Lock);
    if (!slot) slot = compute();
    return *slot;
}

}  // namespace VadevFramework
