/*
 * Reads a material from JSON and answers lookups of its named properties. FromJson takes the
 * shader name, then the numbers and colours, then the textures, and sorts the values into one map
 * per kind. The first entry of the wrong shape ends the reading with a reason, and the half-filled
 * material is dropped. The getters share one lookup that turns a missing name into an empty value.
 */
#include "engine/assets/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"

namespace Engine {
namespace {

// Uses find, not operator[], so that asking for a missing name adds no entry and works on a const
// map. A missing name gives a value-initialised result, such as 0 or a null pointer.
template <class Map>
auto Lookup(const Map& map, const std::string& name) -> typename Map::mapped_type {
    auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// The length has to be exactly four: [1, 0.5, 0] is refused, and so is a list with a text among
// its parts.
bool IsColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return false;
    for (const nlohmann::json& part : value)
        if (!part.is_number()) return false;
    return true;
}

}  // namespace

ErrorOr<std::shared_ptr<Material>> Material::FromJson(const nlohmann::json& json, std::string name,
                                                      const TemplateSprites::TextureLookup& textures) {
    if (!json.is_object()) return Error{"a material is a JSON object"};
    auto material = std::make_shared<Material>();
    material->SetName(std::move(name));
    if (auto shader = json.find("shader"); shader != json.end()) {
        if (!shader->is_string()) return Error{"\"shader\" is not a text"};
        material->m_Shader = shader->get<std::string>();
    }
    if (auto properties = json.find("properties"); properties != json.end()) {
        if (!properties->is_object()) return Error{"\"properties\" is not an object"};
        for (const auto& [key, value] : properties->items()) {
            // The value's shape alone picks the map; the property's name plays no part.
            if (value.is_number())
                material->m_Floats[key] = value.get<float>();
            else if (IsColor(value))
                material->m_Colors[key] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                           value[3].get<float>()};
            else
                return Error{"property \"" + key + "\" is neither a number nor four numbers"};
        }
    }
    if (auto named = json.find("textures"); named != json.end()) {
        if (!named->is_object()) return Error{"\"textures\" is not an object"};
        for (const auto& [key, value] : named->items()) {
            if (!value.is_string()) return Error{"texture \"" + key + "\" is not a texture name"};
            // Without a lookup the names are still checked to be texts, but nothing is stored, so
            // HasProperty is false for them.
            if (!textures) continue;
            std::shared_ptr<Texture2D> texture = textures(value.get<std::string>());
            if (!texture)
                return Error{"texture \"" + key + "\" names \"" + value.get<std::string>() +
                             "\", which its bundle does not reach"};
            material->m_Textures[key] = std::move(texture);
        }
    }
    return material;
}

// Tests for the key, not the value: a texture set to null still counts as a property, though
// GetTexture gives null for it just as for a missing one.
bool Material::HasProperty(const std::string& name) const {
    return m_Floats.contains(name) || m_Colors.contains(name) || m_Textures.contains(name);
}

float Material::GetFloat(const std::string& name) const { return Lookup(m_Floats, name); }

glm::vec4 Material::GetColor(const std::string& name) const { return Lookup(m_Colors, name); }

std::shared_ptr<Asset> Material::GetTexture(const std::string& name) const { return Lookup(m_Textures, name); }

}  // namespace Engine
