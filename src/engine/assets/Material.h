#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateSprites.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// A material: the name of the shader that draws with it (its identity:
// two materials draw alike when they name the same shader) and its named
// properties: numbers, colours (or any 4-vector, "_Color", "_EmissionColor")
// and textures ("_MainTex"). Loaded from a
// bundle as JSON,
//
//   {"shader": "Nimbo/DepthZ", "properties": {"_Alpha": 0.5, "_Color": [1, 0.5, 0, 1]},
//    "textures": {"_MainTex": "Face"}}
//
// (a number is a float property, a list of four numbers a colour; a
// texture by its asset name among the textures its bundle reaches); other
// textures and keywords (the shader's switches, all off at first) are set at
// run time. A material is a value: copy it to change a copy, as
// screens do with the material of a shared template. Main thread only.
class Material : public Asset {
public:
    static constexpr const char* kAssetType = "Material";

    // Without `textures` the textures it names stay unset; with them, one
    // that is not there is a reason.
    static ErrorOr<std::shared_ptr<Material>> FromJson(const nlohmann::json& json, std::string name,
                                                       const TemplateSprites::TextureLookup& textures = {});

    Material() = default;
    explicit Material(std::string shader) : m_Shader(std::move(shader)) {}

    const std::string& shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }

    bool HasProperty(const std::string& name) const;
    // 0 (a zero colour, no texture) when the material has no such property.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    glm::vec4 GetColor(const std::string& name) const;
    void SetColor(const std::string& name, glm::vec4 value) { m_Colors[name] = value; }
    // A vector property is four numbers, kept as a colour is.
    glm::vec4 GetVector(const std::string& name) const { return GetColor(name); }
    void SetVector(const std::string& name, glm::vec4 value) { SetColor(name, value); }
    std::shared_ptr<Asset> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Asset> texture) { m_Textures[name] = std::move(texture); }
    void EnableKeyword(const std::string& keyword) { m_Keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_Keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_Keywords.contains(keyword); }
    // The picture it draws with: the texture "_MainTex".
    std::shared_ptr<Asset> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Asset> texture) { SetTexture(kMainTex, std::move(texture)); }

    static constexpr const char* kMainTex = "_MainTex";

private:
    std::string m_Shader;
    std::map<std::string, float> m_Floats;
    std::map<std::string, glm::vec4> m_Colors;
    std::map<std::string, std::shared_ptr<Asset>> m_Textures;
    std::set<std::string> m_Keywords;
};

}  // namespace Engine
