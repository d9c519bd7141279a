/*
 * Turns shader JSON into a Shader and records it in a by-name registry that Find reads. The
 * registry holds weak pointers, so a shader lives only as long as its users keep it. Registration
 * comes after the last check, so refused JSON leaves the registry as it was.
 */
#include "engine/assets/Shader.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr const char* kBlitFactors[] = {"_Brightness", "_Saturation", "_Contrast"};

// An entry whose shader has died stays in the map and locks to null.
std::map<std::string, std::weak_ptr<Shader>>& KnownShaders() {
    static std::map<std::string, std::weak_ptr<Shader>> known;
    return known;
}

}  // namespace

ErrorOr<std::shared_ptr<Shader>> Shader::FromJson(const nlohmann::json& json, std::string name) {
    if (!json.is_object()) return Error{"a shader is a JSON object"};
    auto shaderName = json.find("name");
    if (shaderName == json.end() || !shaderName->is_string() || shaderName->get<std::string>().empty())
        return Error{"a shader needs a \"name\" text"};
    auto shader = std::make_shared<Shader>();
    shader->SetName(std::move(name));
    shader->m_ShaderName = shaderName->get<std::string>();
    if (auto properties = json.find("properties"); properties != json.end()) {
        if (!properties->is_array()) return Error{"\"properties\" is not a list"};
        for (const nlohmann::json& property : *properties) {
            if (!property.is_string()) return Error{"a property of a shader is a text"};
            shader->m_Properties.push_back(property.get<std::string>());
        }
    }
    // A second shader of the same name takes over the entry; holders of the first keep theirs.
    KnownShaders()[shader->m_ShaderName] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto found = KnownShaders().find(name);
    return found == KnownShaders().end() ? nullptr : found->second.lock();
}

// An empty property list counts as supported.
bool Shader::isSupported() const {
    return std::ranges::all_of(m_Properties, [](const std::string& property) {
        return std::ranges::find(kBlitFactors, property) != std::end(kBlitFactors);
    });
}

}  // namespace Engine
