#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ErrorOr.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

class GameObject;
class Routine;

// Makes the objects of a scene as it is opened. The objects it creates (and
// their children) belong to that scene.
using SceneContent = std::function<void()>;

// The engine's scenes: the list of scenes that can be loaded by name, the
// scenes open now (in load order) and the active one, in which new objects
// are made. The program starts in one open scene, kStartSceneName, which is
// not in the list.
//
// A scene enters the list with AddScene: the app's own scenes at start-up,
// and a scene bundle's scenes when the bundle is opened (their content then
// makes the bundle's objects); RemoveScene takes one out (an open instance
// stays open).
//
// Loading: LoadScene opens the scene at once; LoadSceneAsync over later
// frames, each load waiting for the ones started before it (one held at 0.9
// holds those behind it too). A Single load destroys every top-level object
// not kept across scene loads (Object::DontDestroyOnLoad), closes the open
// scenes and makes the new one active; an Additive load opens it beside them
// and leaves the active scene as it is. An exception from a scene's content
// is logged and ends only the content: the scene stays open with what it
// made. A scene that is not in the list is a failure: LoadScene returns its
// reason, LoadSceneAsync logs it and returns null.
// Main thread only.
class SceneManager {
public:
    static constexpr const char* kStartSceneName = "Main";

    // Puts `name` in the list. An asynchronous load of it takes
    // `loadFrames` frames to reach 0.9 (0: the first frame after the call).
    // Refused with an error line for an empty or listed name or a negative
    // frame count.
    static bool AddScene(std::string name, SceneContent content, int loadFrames = 0);
    // False when the name is not in the list.
    static bool RemoveScene(const std::string& name);

    static ErrorOr<Scene> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Nothing happens before the next frame, so allowSceneActivation can be
    // switched off right after the call.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);

    static Scene GetActiveScene();
    // False (and an error line) for a scene that is not open.
    static bool SetActiveScene(Scene scene);
    // The first open scene of that name; a default handle when none.
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    // The open scenes in load order; a default handle (and an error line) out of range.
    static Scene GetSceneAt(int index);

    // Back to the start (tests): the list empty, only the start scene open,
    // no load under way.
    static void Reset();

private:
    friend class Scene;

    static Scene Open(const std::string& name, const SceneContent& content, LoadSceneMode mode);
    static Routine LoadOverFrames(std::shared_ptr<SceneLoadOperation> operation, std::string name, SceneContent content,
                                  int frames, LoadSceneMode mode);
    static const std::string& NameOf(int handle);
    static bool IsLoaded(int handle);
    static std::vector<GameObject*> RootsOf(int handle);
};

}  // namespace Engine
