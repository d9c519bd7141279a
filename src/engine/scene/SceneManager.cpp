/*
 * Keeps the loadable scenes and the open ones in one static state, and opens, closes and activates
 * them. Synchronous and asynchronous loads both end in Open, which closes the old scenes for a
 * Single load, records the new one and runs its content through Build. Objects do not report their
 * creation; Settle finds the unplaced ones and assigns them a scene. It must therefore run before
 * the active or building scene changes and before objects are looked up by scene.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <exception>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/LifetimeToken.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {
namespace {

struct Loadable {
    SceneContent content;
    int loadFrames = 0;
};

// Kept after the scene closes, with loaded turned off, so that old handles still find their name.
struct SceneRecord {
    std::string name;
    bool loaded = true;
};

struct Member {
    Ref<GameObject> object;
    int scene = 0;
};

struct SceneState {
    SceneState() { Restart(); }

    // Numbering starts over: the start scene is record 0 and so handle 1, both open and active.
    void Restart() {
        loadable.clear();
        records = {SceneRecord{SceneManager::kStartSceneName}};
        open = {1};
        active = 1;
        building = 0;
        members.clear();
        queue.clear();
        // Replacing the token expires the watchers of the old one, so load routines still waiting
        // are dropped before the runner's next pass.
        host.emplace();
    }

    std::map<std::string, Loadable> loadable;
    std::vector<SceneRecord> records;  // every scene opened so far; handle = index + 1
    std::vector<int> open;             // the open scenes in load order
    int active = 0;
    int building = 0;  // the scene whose content is being made, if any
    // The scene of each game object by instance id, filled in by Settle.
    std::unordered_map<int, Member> members;
    std::deque<std::shared_ptr<SceneLoadOperation>> queue;  // asynchronous loads in start order
    std::optional<LifetimeToken> host;                      // their routines end with it
};

SceneState& S() {
    static SceneState state;
    return state;
}

// Null for 0, negative numbers and handles past the last record. The pointer goes into a vector
// and holds only until the next scene is opened.
const SceneRecord* RecordOf(int handle) {
    const auto& records = S().records;
    return handle >= 1 && handle <= static_cast<int>(records.size()) ? &records[static_cast<size_t>(handle - 1)]
                                                                     : nullptr;
}

std::string NotListed(const std::string& name) {
    return "scene \"" + name + "\" is not in the list of loadable scenes";
}

GameObject* TopOf(GameObject* object) {
    Transform* at = object->transform();
    while (at->parent()) at = at->parent();
    return at->gameObject();
}

// 0 means not placed yet. The pointer is compared as well as the id, so an entry left by another
// object is not taken for this one.
int SceneOf(const GameObject* object) {
    auto found = S().members.find(object->GetInstanceID());
    return found != S().members.end() && found->second.object.Get() == object ? found->second.scene : 0;
}

// Gives every object not yet placed a scene: its top-level ancestor's, or
// the scene being built, or the active one. The active scene and the scene
// being built change only after a Settle, so each object lands in the scene
// that was current when it was made.
void Settle() {
    auto& members = S().members;
    std::erase_if(members, [](const auto& entry) { return !entry.second.object; });
    // A scene being built takes precedence, so an additive load's objects go to it although
    // another scene is active.
    const int target = S().building ? S().building : S().active;
    for (GameObject* object : Object::FindObjectsOfType<GameObject>(true)) {
        if (SceneOf(object)) continue;
        // A child follows its root: one added under a root of scene 2 goes to scene 2 even while
        // scene 1 is active. If the root is itself unplaced, both get the target.
        const int top = SceneOf(TopOf(object));
        members[object->GetInstanceID()] = {Ref<GameObject>(object), top ? top : target};
    }
}

// Runs a scene's content; the objects it makes go to `handle`.
void Build(int handle, const SceneContent& content) {
    // Places objects made earlier before the target changes, or they would be counted into the new
    // scene.
    Settle();
    const int previous = std::exchange(S().building, handle);
    try {
        if (content) content();
    } catch (const std::exception& error) {
        Debug::LogError("SceneManager: the content of scene \"" + RecordOf(handle)->name +
                        "\" failed: " + error.what());
    } catch (...) {
        Debug::LogError("SceneManager: the content of scene \"" + RecordOf(handle)->name + "\" failed");
    }
    // Must come before building is restored: after that, the new objects would go to the scene
    // that was current before. It runs after failed content too.
    Settle();
    S().building = previous;
}

void CloseAll() {
    Settle();
    // A copy: destruction hooks may make new top-level objects.
    std::vector<Transform*> roots = World::Instance().roots();
    for (Transform* root : roots) {
        GameObject* object = root->gameObject();
        if (object->IsAlive() && !object->survivesSceneLoad()) Object::Destroy(object);
    }
    for (int handle : S().open) S().records[static_cast<size_t>(handle - 1)].loaded = false;
    S().open.clear();
}

}  // namespace

bool SceneManager::AddScene(std::string name, SceneContent content, int loadFrames) {
    if (name.empty() || loadFrames < 0) {
        Debug::LogError("SceneManager.AddScene: a scene needs a name and a frame count of 0 or more");
        return false;
    }
    if (S().loadable.contains(name)) {
        Debug::LogError("SceneManager.AddScene: scene \"" + name + "\" is already in the list");
        return false;
    }
    S().loadable.emplace(std::move(name), Loadable{std::move(content), loadFrames});
    return true;
}

bool SceneManager::RemoveScene(const std::string& name) { return S().loadable.erase(name) > 0; }

ErrorOr<Scene> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto found = S().loadable.find(name);
    if (found == S().loadable.end()) return Error{NotListed(name)};
    const SceneContent content = found->second.content;  // the content may change the list
    return Open(name, content, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto found = S().loadable.find(name);
    if (found == S().loadable.end()) {
        Debug::LogError("SceneManager.LoadSceneAsync: " + NotListed(name));
        return nullptr;
    }
    auto operation = std::shared_ptr<SceneLoadOperation>(new SceneLoadOperation());
    S().queue.push_back(operation);
    // The routine gets its own copies of the name, content and frame count, so removing the scene
    // from the list does not affect a load under way.
    RoutineRunner::Instance().Start(
        LoadOverFrames(operation, name, found->second.content, found->second.loadFrames, mode), &*S().host,
        S().host->Watch());
    return operation;
}

Routine SceneManager::LoadOverFrames(std::shared_ptr<SceneLoadOperation> operation, std::string name,
                                     SceneContent content, int frames, LoadSceneMode mode) {
    for (int loaded = 0;;) {
        // Yielding first makes the step that runs inside Start do nothing, and each continue below
        // comes back here to wait again.
        co_yield nullptr;
        if (S().queue.empty() || S().queue.front() != operation) continue;  // behind an earlier load
        if (loaded < frames) ++loaded;
        // With 3 frames the reports are 0.3, 0.6 and 0.9. With 0 frames the first branch applies
        // at once, so there is no division by zero.
        operation->Report(loaded == frames ? 0.9f : 0.9f * static_cast<float>(loaded) / static_cast<float>(frames));
        if (loaded == frames && operation->allowSceneActivation()) break;
    }
    // Leaves the queue before opening, so the next load's routine, which resumes later in the same
    // pass, already finds itself at the front.
    S().queue.pop_front();
    Open(name, content, mode);
    // Last, so that a done operation means the content has run.
    operation->Finish();
}

Scene SceneManager::Open(const std::string& name, const SceneContent& content, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) CloseAll();
    S().records.push_back(SceneRecord{name});
    // The size after the push: the first load after the start scene gets handle 2.
    const int handle = static_cast<int>(S().records.size());
    S().open.push_back(handle);
    if (mode == LoadSceneMode::Single) {
        Settle();
        S().active = handle;
    }
    Build(handle, content);
    return Scene(handle);
}

Scene SceneManager::GetActiveScene() { return Scene(S().active); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!IsLoaded(scene.handle())) {
        Debug::LogError("SceneManager.SetActiveScene: the scene \"" + scene.name() + "\" is not open");
        return false;
    }
    Settle();
    S().active = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (int handle : S().open)
        if (RecordOf(handle)->name == name) return Scene(handle);
    return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(S().open.size()); }

Scene SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) {
        Debug::LogError("SceneManager.GetSceneAt: no open scene at index " + std::to_string(index));
        return Scene();
    }
    return Scene(S().open[static_cast<size_t>(index)]);
}

void SceneManager::Reset() { S().Restart(); }

const std::string& SceneManager::NameOf(int handle) {
    static const std::string none;
    const SceneRecord* record = RecordOf(handle);
    return record ? record->name : none;
}

bool SceneManager::IsLoaded(int handle) {
    const SceneRecord* record = RecordOf(handle);
    return record && record->loaded;
}

std::vector<GameObject*> SceneManager::RootsOf(int handle) {
    std::vector<GameObject*> roots;
    if (!IsLoaded(handle)) return roots;
    Settle();
    for (Transform* root : World::Instance().roots()) {
        GameObject* object = root->gameObject();
        // Kept objects may still have a scene number in the table, so they are excluded by their
        // flag.
        if (object->IsAlive() && !object->survivesSceneLoad() && SceneOf(object) == handle) roots.push_back(object);
    }
    return roots;
}

}  // namespace Engine
