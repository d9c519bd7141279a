/*
 * Answers a scene handle's questions by passing its number to SceneManager, which looks up the
 * name, state and objects.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneManager.h"

namespace Engine {

const std::string& Scene::name() const { return SceneManager::NameOf(m_Handle); }

bool Scene::isLoaded() const { return SceneManager::IsLoaded(m_Handle); }

std::vector<GameObject*> Scene::GetRootGameObjects() const { return SceneManager::RootsOf(m_Handle); }

}  // namespace Engine
