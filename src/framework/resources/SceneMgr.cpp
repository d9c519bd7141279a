/*
 * Loads scenes at once through LoadSync, which turns an error result or an exception into log
 * lines and false, or over frames through LoadSceneRoutine, run as a Task. The bundle forms first
 * write the scene's path to m_ABPath and have ResManager open that bundle, then load the scene by
 * name. Preloading and unloading overwrite m_ABPath as well.
 */
#include "framework/resources/SceneMgr.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "framework/resources/ResManager.h"
#include "framework/tasks/Task.h"

namespace VadevFramework {
namespace {

constexpr int kLoadingTop = 90;  // the display counter's stop while the engine loads
constexpr int kDone = 100;
constexpr float kLoaded = 0.9f;  // the engine's progress once loaded, activation held back

}  // namespace

// Only A to Z are lowered, whatever the locale: "Main_01" gives
// "AssetBundle/scenes/main_01.assetbundle".
std::string SceneMgr::SceneBundlePath(const std::string& sceneName) {
    std::string lower = sceneName;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return "AssetBundle/scenes/" + lower + ".assetbundle";
}

bool SceneMgr::LoadSync(const std::string& sceneName, Engine::LoadSceneMode mode, const char* failure) {
    std::string reason;
    try {
        Engine::ErrorOr<Engine::Scene> scene = Engine::SceneManager::LoadScene(sceneName, mode);
        if (scene) return true;
        reason = scene.error();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    Engine::Debug::LogError(failure + sceneName);
    Engine::Debug::LogError(reason);
    return false;
}

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode) {
    return LoadSync(sceneName, mode, "SceneManager LoadBuildInSceneSysn Failed! SceneName:");
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                                     Engine::LoadSceneMode mode) {
    Task::CreateTask(LoadSceneRoutine(sceneName, std::move(loadCallback), mode, nullptr));
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, Engine::LoadSceneMode mode) {
    m_ABPath = SceneBundlePath(sceneName);
    // Must come before LoadSync, which finds the scene by name only. The returned bundle is not
    // examined; the scene load alone decides the result.
    ResManager::Instance().LoadAssetBundleRelative(m_ABPath);
    return LoadSync(sceneName, mode, "SceneManager LoadABSceneFromSync Failed! SceneName:");
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                                ProgressCallback progressCallback, Engine::LoadSceneMode mode) {
    m_ABPath = SceneBundlePath(sceneName);
    // The routine starts whatever bundle comes back, so a failure is reported by the scene load.
    // progressCallback is copied into the closure, not moved, because it is also passed as the
    // bundle load's own argument.
    ResManager::Instance().LoadAssetBundleAsyncRelative(
        m_ABPath,
        [sceneName, loadCallback = std::move(loadCallback), progressCallback,
         mode](const std::shared_ptr<Engine::AssetBundle>&) {
            Task::CreateTask(LoadSceneRoutine(sceneName, loadCallback, mode, progressCallback));
        },
        progressCallback);
}

void SceneMgr::PreLoadScene(const std::string& sceneName) {
    m_ABPath = SceneBundlePath(sceneName);
    ResManager::Instance().LoadAssetBundleAsyncRelative(m_ABPath, nullptr, nullptr);
}

void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    m_ABPath = SceneBundlePath(sceneName);
    ResManager::Instance().Unload(m_ABPath, false);
}

// The parameters are taken by value because the coroutine outlives its caller's arguments: its
// frame keeps the copies across each co_yield, and report refers to the copy held there.
Engine::Routine SceneMgr::LoadSceneRoutine(std::string sceneName, LoadCallback loadCallback, Engine::LoadSceneMode mode,
                                           ProgressCallback progressCallback) {
    auto report = [&progressCallback](float progress) {
        if (progressCallback) progressCallback(progress);
    };
    int display = 0;
    std::shared_ptr<Engine::SceneLoadOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (!operation) {
        Engine::Debug::LogError("SceneManager LoadSceneAsync Failed! SceneName:" + sceneName);
        if (loadCallback) loadCallback(sceneName, nullptr, false);
        co_return;
    }
    // Set before the first yield, so the scene cannot activate while the counter is still
    // climbing.
    operation->SetAllowSceneActivation(false);
    co_yield Engine::WaitForEndOfFrame{};
    // A scene already loaded after one frame skips this block, and the loop below then reports
    // 0.01 to 1.0 over 100 frames.
    if (operation->progress() < kLoaded) {
        for (;;) {
            // Progress is not tested until the counter reaches 90, so a load done at frame 10
            // still passes through all 90 steps. After that the loop waits without reporting until
            // the engine reaches kLoaded.
            if (display < kLoadingTop) {
                ++display;
                report(operation->progress());
                co_yield Engine::WaitForEndOfFrame{};
                continue;
            }
            co_yield Engine::WaitForEndOfFrame{};
            if (operation->progress() >= kLoaded) break;
        }
    }
    while (display < kDone) {
        ++display;
        // The cast comes before the division: 91 gives 0.91, where integer division would give 0.
        report(static_cast<float>(display) / kDone);
        co_yield Engine::WaitForEndOfFrame{};
    }
    if (loadCallback) loadCallback(sceneName, operation, true);
}

}  // namespace VadevFramework
