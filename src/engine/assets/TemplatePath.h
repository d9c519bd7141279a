#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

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
    static nlohmann::json ToJson(const Component& from, const Object* to);
    // The component V of the object a link's JSON names; null for null. A
    // value that is not a text, a path that reaches nothing and an object
    // without a V raise nlohmann::json::type_error.
    template <class V>
    static V* Resolve(const Component& from, const nlohmann::json& j) {
        GameObject* object = FindLinked(from, j);
        if (!object) return nullptr;
        V* target = object->GetComponent<V>();
        if (!target) ThrowNoComponent(j);
        return target;
    }

private:
    // The object a link's JSON names; null for null (raising as Resolve does).
    static GameObject* FindLinked(const Component& from, const nlohmann::json& j);
    [[noreturn]] static void ThrowNoComponent(const nlohmann::json& j);
};

}  // namespace Engine
