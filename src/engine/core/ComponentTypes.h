#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplatePath.h"
#include "engine/base/EnumReflection.h"
#include "engine/base/JsonGlm.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// One kind of component that templates can carry: how to make it and its
// properties, each read from (and, when it has a getter, written to) JSON.
// A type may name a base type whose properties it shares (a RectTransform
// names "Transform"); the base's properties come first.
struct ComponentType {
    struct Property {
        std::string name;
        std::function<void(Component&, const nlohmann::json&)> apply;
        // Empty for a property that is only ever set (not copied from a live object).
        std::function<nlohmann::json(const Component&)> capture;
        // Names other objects of the copy by path (TemplatePath): applied
        // only once the whole copy exists.
        bool link = false;
    };

    std::string name;
    std::string baseName;
    std::type_index type = typeid(void);
    // A kind of transform makes its game object; any other component is added to one.
    std::function<GameObject*(std::string objectName)> createObject;
    std::function<Component*(GameObject&)> add;
    std::vector<Property> properties;
};

// An enumeration's value from a template: its member's name or its number.
// Anything else raises nlohmann::json::type_error.
template <ReflectedEnum E>
E EnumFromJson(const nlohmann::json& j) {
    if (j.is_number_integer()) return static_cast<E>(j.get<long long>());
    if (j.is_string())
        if (auto value = EnumParse<E>(j.get_ref<const std::string&>())) return *value;
    throw nlohmann::json::type_error::create(302, "expected a member name of the enumeration", &j);
}

// Declares the properties of a type being registered (ComponentTypes::Register).
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : m_Type(type) {}

    // A property read through `get` (a const member function or callable on
    // const T&) and set through `set` (on T&, with the value).
    template <class Get, class Set>
    ComponentTypeBuilder& Property(std::string name, Get get, Set set) {
        using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
        m_Type.properties.push_back(
            {std::move(name),
             [set](Component& c, const nlohmann::json& j) { std::invoke(set, static_cast<T&>(c), j.get<V>()); },
             [get](const Component& c) { return nlohmann::json(std::invoke(get, static_cast<const T&>(c))); }});
        return *this;
    }
    // A property that templates set but live copies do not carry.
    template <class V, class Set>
    ComponentTypeBuilder& Setter(std::string name, Set set) {
        m_Type.properties.push_back(
            {std::move(name),
             [set](Component& c, const nlohmann::json& j) { std::invoke(set, static_cast<T&>(c), j.get<V>()); },
             {}});
        return *this;
    }
    // An enumeration declared with NIMBO_ENUM, written as its member's name
    // (a number is read too).
    template <class Get, class Set>
    ComponentTypeBuilder& Enum(std::string name, Get get, Set set) {
        using E = std::decay_t<std::invoke_result_t<Get, const T&>>;
        static_assert(ReflectedEnum<E>, "Enum takes an enumeration declared with NIMBO_ENUM");
        m_Type.properties.push_back(
            {std::move(name),
             [set](Component& c, const nlohmann::json& j) { std::invoke(set, static_cast<T&>(c), EnumFromJson<E>(j)); },
             [get](const Component& c) {
                 return nlohmann::json(EnumToString(std::invoke(get, static_cast<const T&>(c))));
             }});
        return *this;
    }
    // A link to a component V of the copy, written as the path of V's object
    // from this component's object (TemplatePath); null for none. A live
    // copy keeps the link when V's object is inside the copied tree.
    template <class V, class Get, class Set>
    ComponentTypeBuilder& Reference(std::string name, Get get, Set set) {
        return Link(
            std::move(name), [get](const T& c) { return TemplatePath::ToJson(c, std::invoke(get, c)); },
            [set](T& c, const nlohmann::json& j) { std::invoke(set, c, TemplatePath::Resolve<V>(c, j)); });
    }
    // A property that names objects of the copy (through TemplatePath) in a
    // JSON value of its own form: `capture` writes it from a live component,
    // `apply` sets it once the whole copy exists.
    template <class Capture, class Apply>
    ComponentTypeBuilder& Link(std::string name, Capture capture, Apply apply) {
        m_Type.properties.push_back(
            {std::move(name),
             [apply](Component& c, const nlohmann::json& j) { std::invoke(apply, static_cast<T&>(c), j); },
             [capture](const Component& c) { return nlohmann::json(std::invoke(capture, static_cast<const T&>(c))); },
             true});
        return *this;
    }
    // A data member, read and written directly.
    template <class V, class C>
    requires std::derived_from<T, C> ComponentTypeBuilder& Field(std::string name, V C::*field) {
        return Property(
            std::move(name), [field](const T& c) { return c.*field; },
            [field](T& c, V value) { c.*field = std::move(value); });
    }

private:
    ComponentType& m_Type;
};

// The registry of component types by name, through which templates make
// their objects' components (Prefab, Object::Instantiate). The engine's own
// types (Transform) are registered on first use; any layer registers its
// types at its start-up, before it instantiates templates that name them:
//
//   ComponentTypes::Register<Image>("Image")
//       .Property("color", &Image::color, &Image::SetColor)
//       .Field("m_FillAmount", &Image::m_FillAmount);
//
// Registering a name again replaces that type. Main thread only.
class ComponentTypes {
public:
    template <std::derived_from<Component> T>
    static ComponentTypeBuilder<T> Register(std::string name, std::string baseName = {}) {
        ComponentType type;
        type.name = std::move(name);
        type.baseName = std::move(baseName);
        type.type = typeid(T);
        if constexpr (std::derived_from<T, Transform>)
            type.createObject = [](std::string objectName) { return GameObject::Create<T>(std::move(objectName)); };
        else
            type.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        return ComponentTypeBuilder<T>(Store(std::move(type)));
    }

    // Null when nothing is registered under the name (or for the exact type).
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);

    // Which properties Apply sets: the plain values (while the copy is being
    // built), or the links (once it exists).
    enum class Phase { Values, Links };

    // Sets each property of the phase that `properties` holds, in the type's
    // order (its base's first). A value that does not convert (or a link
    // that reaches nothing) is logged with `owner` (the object's name) and
    // skipped; a key the type does not know is logged in the Values phase.
    static void Apply(const ComponentType& type, Component& component, const nlohmann::json& properties,
                      std::string_view owner, Phase phase = Phase::Values);
    // The JSON of every property with a getter, as Apply reads it back.
    static nlohmann::json Capture(const ComponentType& type, const Component& component);

private:
    static ComponentType& Store(ComponentType type);
    // The type followed by its bases, nearest first.
    static std::vector<const ComponentType*> Lineage(const ComponentType& type);
};

}  // namespace Engine
