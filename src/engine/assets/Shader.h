#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// A shader as the engine knows it: its name (what materials name) and the
// float properties it draws with. Loaded from a bundle as JSON,
//
//   {"name": "Unlit/EPmaterial", "properties": ["_Brightness", "_Saturation", "_Contrast"]}
//
// A loaded shader becomes known by its name (Find), as long as someone
// holds it. The back-end draws full-screen filters with the blit program,
// whose factors are the three above: a shader that asks for any other
// property is not supported. Main thread only.
class Shader : public Asset {
public:
    static constexpr const char* kAssetType = "Shader";

    static ErrorOr<std::shared_ptr<Shader>> FromJson(const nlohmann::json& json, std::string name);
    // Null when no shader of that name is loaded.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& shaderName() const { return m_ShaderName; }
    const std::vector<std::string>& properties() const { return m_Properties; }
    bool isSupported() const;

private:
    std::string m_ShaderName;
    std::vector<std::string> m_Properties;
};

}  // namespace Engine
