/*
 * Keeps the registry of component types and uses it to move properties between JSON and
 * components. The first access to the table registers the engine's own types; Store and both Find
 * forms go through it. Apply and Capture walk a type's Lineage from the base down, so a derived
 * type has the last word on a property name it shares with its base.
 */
#include "engine/core/ComponentTypes.h"

#include <map>
#include <set>

#include "engine/canvas/UIComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderingComponentTypes.h"
#include "engine/video/MediaPlayer.h"

namespace Engine {
namespace {

// byName owns the types, each in its own allocation, so a pointer from Find survives the
// registration of other names. nameOfType leads from a C++ type to its key there.
struct Table {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, std::string> nameOfType;
};

void RegisterEngineTypes() {
    ComponentTypes::Register<Transform>("Transform")
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Setter<glm::vec3>("localEulerAngles", &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    ComponentTypes::Register<MeshFilter>("MeshFilter");
    ComponentTypes::Register<ReflectionProbe>("ReflectionProbe")
        .Property("intensity", &ReflectionProbe::intensity, &ReflectionProbe::SetIntensity);
    ComponentTypes::Register<MediaPlayer>("MediaPlayer");
    RegisterUIComponentTypes();
    RegisterRenderingComponentTypes();
}

Table& ComponentTable() {
    // A flag rather than a static initialiser does the seeding, because the registrations re-enter
    // this function, which an initialiser still running must not do.
    static Table table;
    static bool seeded = false;
    if (!seeded) {
        seeded = true;  // first: the registrations below come back here
        RegisterEngineTypes();
    }
    return table;
}

}  // namespace

// Registering a name again replaces and frees the earlier type, so pointers to that one become
// invalid.
ComponentType& ComponentTypes::Store(ComponentType type) {
    Table& table = ComponentTable();
    std::string name = type.name;
    table.nameOfType[type.type] = name;
    auto& slot = table.byName[name];
    slot = std::make_unique<ComponentType>(std::move(type));
    return *slot;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    Table& table = ComponentTable();
    auto found = table.byName.find(name);
    return found == table.byName.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    Table& table = ComponentTable();
    auto found = table.nameOfType.find(type);
    if (found == table.nameOfType.end()) return nullptr;
    const ComponentType* registered = Find(found->second);
    // A name taken over by another type leaves the old type's entry behind. If A and then B
    // register as "X", A still leads to "X", but the type found there is B, so the answer for A is
    // null.
    return registered && registered->type == type ? registered : nullptr;
}

std::vector<const ComponentType*> ComponentTypes::Lineage(const ComponentType& type) {
    std::vector<const ComponentType*> lineage{&type};
    std::set<std::string_view> seen{type.name};
    for (const ComponentType* at = &type; !at->baseName.empty();) {
        at = Find(at->baseName);
        // Stops at an unregistered base or a repeated name, so a circle ends: A with base B with
        // base A gives A, B.
        if (!at || !seen.insert(at->name).second) break;
        lineage.push_back(at);
    }
    return lineage;
}

void ComponentTypes::Apply(const ComponentType& type, Component& component, const nlohmann::json& properties,
                           std::string_view owner, Phase phase) {
    if (!properties.is_object()) return;
    std::vector<const ComponentType*> lineage = Lineage(type);
    std::set<std::string_view> known;
    for (auto base = lineage.rbegin(); base != lineage.rend(); ++base) {
        for (const ComponentType::Property& property : (*base)->properties) {
            // Noted before the phase test, so that a link property is not reported as unknown in
            // the Values phase.
            known.insert(property.name);
            if (property.link != (phase == Phase::Links)) continue;
            auto value = properties.find(property.name);
            if (value == properties.end()) continue;
            try {
                property.apply(component, *value);
            } catch (const nlohmann::json::exception& error) {
                Debug::LogError("Template: property \"" + property.name + "\" of " + type.name + " on \"" +
                                std::string(owner) + "\" is not set: " + error.what());
            }
        }
    }
    // Unknown names are reported in one phase only, so that applying both does not warn twice.
    if (phase != Phase::Values) return;
    for (const auto& item : properties.items())
        if (!known.contains(item.key()))
            Debug::LogWarning("Template: " + type.name + " on \"" + std::string(owner) + "\" has no property \"" +
                              item.key() + "\"");
}

nlohmann::json ComponentTypes::Capture(const ComponentType& type, const Component& component) {
    nlohmann::json properties = nlohmann::json::object();
    std::vector<const ComponentType*> lineage = Lineage(type);
    for (auto base = lineage.rbegin(); base != lineage.rend(); ++base)
        for (const ComponentType::Property& property : (*base)->properties)
            if (property.capture) properties[property.name] = property.capture(component);
    return properties;
}

}  // namespace Engine
