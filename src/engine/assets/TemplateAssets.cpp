/*
 * Keeps a table from asset name to asset for one template. On loading, Collect walks the property
 * JSON and enters names with null assets, and Resolve then fills them in. While a copy is built,
 * the current Scope points Find at that table. Capturing goes the other way: Refer enters live
 * assets into the table of the current CaptureScope and returns the JSON that names them.
 */
#include "engine/assets/TemplateAssets.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Property values nest no deeper than a template's objects.
constexpr int kMaxAssetValueDepth = 64;

}  // namespace

// The object must hold that one key: {"asset": "Body", "slot": 1} is plain data, and Collect looks
// inside it instead.
bool TemplateAssets::IsReference(const nlohmann::json& json) {
    if (!json.is_object() || json.size() != 1) return false;
    auto name = json.find("asset");
    return name != json.end() && name->is_string();
}

void TemplateAssets::Collect(const nlohmann::json& properties) { CollectValue(properties, 0); }

void TemplateAssets::CollectValue(const nlohmann::json& value, int depth) {
    // Deeper values are passed over without an error; a name found only there gets no entry, so
    // Find later reports it as not held.
    if (depth > kMaxAssetValueDepth) return;
    if (IsReference(value)) {
        m_Assets.emplace(value["asset"].get<std::string>(), nullptr);
        return;
    }
    if (value.is_object() || value.is_array())
        for (const nlohmann::json& item : value) CollectValue(item, depth + 1);
}

// Assets already found are kept, so a repeated call only retries the null ones. The lookup must be
// callable when any remain, since an empty std::function throws.
void TemplateAssets::Resolve(const AssetLookup& assets) {
    for (auto& [name, asset] : m_Assets)
        if (!asset) asset = assets(name);
}

// The scope keeps a pointer to the table, which must outlive it. Nested scopes must end in reverse
// order, as each puts back the one it replaced.
TemplateAssets::Scope::Scope(const TemplateAssets& assets, std::string templateName)
    : m_Assets(&assets), m_TemplateName(std::move(templateName)), m_Outer(s_Current) {
    s_Current = this;
}

TemplateAssets::Scope::~Scope() { s_Current = m_Outer; }

TemplateAssets::CaptureScope::CaptureScope(TemplateAssets& assets) : m_Assets(&assets), m_Outer(s_Capture) {
    s_Capture = this;
}

TemplateAssets::CaptureScope::~CaptureScope() { s_Capture = m_Outer; }

std::shared_ptr<Asset> TemplateAssets::Find(const nlohmann::json& reference) {
    if (reference.is_null()) return nullptr;
    if (!IsReference(reference))
        throw nlohmann::json::type_error::create(302, "expected an asset reference {\"asset\": name}", &reference);
    const std::string& name = reference["asset"].get_ref<const std::string&>();
    if (!s_Current) {
        Debug::LogError("Template: the asset \"" + name + "\" is named outside a template's copy");
        return nullptr;
    }
    auto found = s_Current->m_Assets->m_Assets.find(name);
    if (found == s_Current->m_Assets->m_Assets.end() || !found->second) {
        Debug::LogError("Template: \"" + s_Current->m_TemplateName + "\" names the asset \"" + name +
                        "\", which its bundle does not hold");
        return nullptr;
    }
    return found->second;
}

nlohmann::json TemplateAssets::Refer(const std::shared_ptr<Asset>& asset) {
    if (!asset || !s_Capture) return nullptr;
    std::map<std::string, std::shared_ptr<Asset>>& assets = s_Capture->m_Assets->m_Assets;
    // Two assets of one name keep apart under numbered keys.
    std::string key = asset->name();
    // Stops at a free key or at one already holding this same asset. If "Body" belongs to another
    // asset, "Body#1" is tried next, then "Body#2"; referring to the same asset again gives the
    // same key.
    for (int n = 1; assets.contains(key) && assets[key] != asset; ++n) key = asset->name() + "#" + std::to_string(n);
    assets[key] = asset;
    return {{"asset", key}};
}

}  // namespace Engine
