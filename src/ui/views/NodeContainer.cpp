/*
 * Looks up scene nodes through two caches, one by name and one by tag, that share a single search
 * routine and live until the program ends.
 */
#include "ui/views/NodeContainer.h"

#include <map>

#include "engine/core/GameObject.h"

namespace VadevFramework {
namespace {

using NodeDic = std::map<std::string, Engine::Ref<Engine::Transform>, std::less<>>;

template <class Lookup>
Engine::Transform* FindCached(NodeDic& dic, const std::string& key, Lookup lookup) {
    auto cached = dic.find(key);
    if (cached != dic.end()) {
        if (Engine::Transform* node = cached->second.Get()) return node;
        // The node was destroyed. Its entry must go, because emplace below does not overwrite an
        // existing key.
        dic.erase(cached);
    }
    Engine::GameObject* object = lookup(key);
    // A miss is not stored, so an object that appears later is found by the next call.
    if (!object) return nullptr;
    Engine::Transform* node = object->transform();
    dic.emplace(key, Engine::Ref<Engine::Transform>(node));
    return node;
}

// Kept apart from the names, so a tag and a name with the same text do not share an entry.
NodeDic& TagDic() {
    static NodeDic m_TagDic;
    return m_TagDic;
}

NodeDic& NameDic() {
    static NodeDic m_NameDic;
    return m_NameDic;
}

}  // namespace

Engine::Transform* NodeContainer::FindNodeWithName(const std::string& name) {
    return FindCached(NameDic(), name, &Engine::GameObject::Find);
}

Engine::Transform* NodeContainer::FindNodeWithTag(const std::string& tag) {
    return FindCached(TagDic(), tag, &Engine::GameObject::FindWithTag);
}

}  // namespace VadevFramework
