/*
 * Converts between links among live objects and paths of child names. Writing goes from ToJson to
 * Of, which climbs from the target up to the naming component's object. Reading goes from Resolve
 * to FindLinked to Find, which descends from that object. Writing turns an unreachable target into
 * null, while reading throws on a path that leads nowhere.
 */
#include "engine/assets/TemplatePath.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace Engine {

std::optional<std::string> TemplatePath::Of(const Component& from, const Object* to) {
    if (!to) return std::nullopt;
    const GameObject* target = dynamic_cast<const GameObject*>(to);
    // A component is reduced to its object, so the path does not tell which component was meant;
    // Resolve picks it by type.
    if (!target)
        if (auto* component = dynamic_cast<const Component*>(to)) target = component->gameObject();
    if (!target) return std::nullopt;
    const Transform* origin = from.transform();
    std::vector<const std::string*> names;
    for (const Transform* at = target->transform(); at != origin; at = at->parent()) {
        // The climb passed the topmost parent without meeting the origin, so the target lies
        // outside it.
        if (!at) return std::nullopt;
        names.push_back(&at->gameObject()->name());
    }
    std::string path;
    // Names were gathered from the target upwards, so they are joined backwards: "Mark", "Box"
    // becomes "Box/Mark".
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    return path;
}

GameObject* TemplatePath::Find(const Component& from, const std::string& path) {
    Transform* origin = from.transform();
    if (!origin) return nullptr;
    Transform* found = path.empty() ? origin : origin->Find(path);
    return found ? found->gameObject() : nullptr;
}

nlohmann::json TemplatePath::ToJson(const Component& from, const Object* to) {
    std::optional<std::string> path = Of(from, to);
    return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
}

GameObject* TemplatePath::FindLinked(const Component& from, const nlohmann::json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a link is a path of child names", &j);
    GameObject* object = Find(from, j.get_ref<const std::string&>());
    if (!object) throw nlohmann::json::type_error::create(302, "no object at the path", &j);
    return object;
}

void TemplatePath::ThrowNoComponent(const nlohmann::json& j) {
    throw nlohmann::json::type_error::create(302, "the object at the path has no such component", &j);
}

}  // namespace Engine
