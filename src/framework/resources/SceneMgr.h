#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneLoadOperation.h"
#include "framework/core/Singleton.h"

namespace VadevFramework {

// Loads engine scenes by name: the app's own scenes, or a scene shipped in
// its bundle "AssetBundle/scenes/<name in lower case>.assetbundle" (opened
// through ResManager; an open scene bundle lists its scene with the engine,
// docs/ASSET_BUNDLES.md). Loads happen at once or over frames.
//
// An asynchronous load runs as a framework task with one step per end of
// frame. It holds the scene's activation back and reports a smoothed
// progress to a loading screen: the engine's raw progress while a display
// counter climbs to 90 (one per frame), then, once the engine has reached
// 0.9, 0.91 to 1.0 one per frame; so every load takes at least 100 frames.
// Then the completion callback receives the scene name, the operation (its
// activation still held back: the caller allows it when it is ready) and
// true. A scene that cannot be loaded is logged and the callback receives
// no operation and false.
//
// Main thread only.
class SceneMgr : public Singleton<SceneMgr> {
public:
    using LoadCallback = std::function<void(const std::string& sceneName,
                                            const std::shared_ptr<Engine::SceneLoadOperation>& operation, bool ok)>;
    using ProgressCallback = std::function<void(float)>;

    // The bundle path of a scene.
    static std::string SceneBundlePath(const std::string& sceneName);

    bool LoadBuildInSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                               Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
    bool LoadABSceneFromSync(const std::string& sceneName, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
    // The progress callback runs from 0 to 1 twice: for the bundle, then for the scene.
    void LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback, ProgressCallback progressCallback,
                          Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single);
    // Opens the scene's bundle over frames, so that a later load finds it open.
    void PreLoadScene(const std::string& sceneName);
    // Closes the scene's bundle, keeping what was loaded from it.
    void UnloadSceneAssetBundle(const std::string& sceneName);

    // The scene bundle path last formed.
    const std::string& ABPath() const { return m_ABPath; }

private:
    friend class Singleton<SceneMgr>;
    SceneMgr() = default;

    static Engine::Routine LoadSceneRoutine(std::string sceneName, LoadCallback loadCallback,
                                            Engine::LoadSceneMode mode, ProgressCallback progressCallback);
    // Loads at once; false after the two error lines, the first `failure` and the name.
    static bool LoadSync(const std::string& sceneName, Engine::LoadSceneMode mode, const char* failure);

    std::string m_ABPath;
};

}  // namespace VadevFramework
