#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A handle to one loaded instance of a scene, as the SceneManager hands it
// out. Every game object belongs to one scene: the one that was active (or
// being built) when it was made, or its parent's; objects kept across scene
// loads belong to none. A default handle names no scene. Handles stay
// readable after their scene is unloaded (isLoaded turns false).
// Main thread only.
class Scene {
public:
    Scene() = default;

    bool IsValid() const { return m_Handle != 0; }
    // Empty for a default handle.
    const std::string& name() const;
    bool isLoaded() const;
    // The scene's top-level objects, in sibling order; none once unloaded.
    std::vector<GameObject*> GetRootGameObjects() const;
    int handle() const { return m_Handle; }

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    friend class SceneManager;
    explicit Scene(int handle) : m_Handle(handle) {}

    int m_Handle = 0;
};

}  // namespace Engine
