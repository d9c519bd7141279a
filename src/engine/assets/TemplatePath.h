#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// How a template names one of its own objects from another (a toggle its
// check mark, a button the graphic it tints): the path of child names from
// the naming component's object down to the named one, as Transform::Find
// reads it; "" is the object itself. A link reaches only the object and
// what lies under it. With two children of one name the first is meant.
// Main thread only.
class TemplatePath {
public:
    // The path from `from`'s object to `to` (a component or a game object);
    // none for null or when `to` is not at or under that object.
    static std::optional<std::string> Of(const Component& from, const Object* to);
    // The object at the path from `from`'s object; null when none is there.
    static GameObject* Find(const Component& from, const std::string& path);

    // The JSON of a link: its path, or null for none or one that reaches
    // outside (a copy of the object then goes without it).
    static nlohmann::json ToJson(const Component& from, const Object* to) {
        std::optional<std::string> path = Of(from, to);
        return path ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
    // The component V of the object a link's JSON names; null for null. A
    // value that is not a text, a path that reaches nothing and an object
    // without a V raise nlohmann::json::type_error.
    template <class V>
    static V* Resolve(const Component& from, const nlohmann::json& j) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a link is a path of child names", &j);
        GameObject* object = Find(from, j.get_ref<const std::string&>());
        if (!object) throw nlohmann::json::type_error::create(302, "no object at the path", &j);
        V* target = object->GetComponent<V>();
        if (!target) throw nlohmann::json::type_error::create(302, "the object at the path has no such component", &j);
        return target;
    }
};

}  // namespace Engine
