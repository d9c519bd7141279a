/*
 * Copies the names of a scene's root objects into strings that stay valid after the objects go.
 */
#include "support/SceneRoots.h"

#include "engine/core/GameObject.h"

namespace NimboTest {

std::vector<std::string> RootNames(const Engine::Scene& scene) {
    std::vector<std::string> names;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) names.push_back(root->name());
    return names;
}

}  // namespace NimboTest
