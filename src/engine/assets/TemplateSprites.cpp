/*
 * Finds the sprite references in a template's properties, makes one shared Sprite for each
 * distinct reference, and hands it out while copies are built. Collect validates the references
 * and enters them in m_Entries, Resolve makes their sprites from looked-up textures, and Find
 * looks them up through the current Scope. The reference's dumped JSON text is the key on both
 * sides, so Collect and Find must form it alike. An entry without a sprite carries the reason in
 * its problem text, which Problems and Find report.
 */
#include "engine/assets/TemplateSprites.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"
#include "engine/base/JsonGlm.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Property values nest no deeper than a template's objects.
constexpr int kMaxValueDepth = 64;

// ParseReference refuses an object with any other key, so a misspelt "boarder" is an error and not
// a silently missing border.
const std::set<std::string> kReferenceKeys{"texture", "rect", "border", "pivot"};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string SizeText(const Texture2D& texture) {
    return std::to_string(texture.width()) + " x " + std::to_string(texture.height());
}

// Why the reference does not fit the texture; empty when it fits.
std::string Misfit(const TemplateSprites::Reference& reference, const Texture2D& texture) {
    const Rect rect =
        reference.rect.value_or(Rect{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())});
    // The rect may touch the texture's edge: in a texture 64 wide, x 48 with width 16 ends at 64
    // and fits, while width 17 ends at 65 and does not.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.xMax() > static_cast<float>(texture.width()) || rect.yMax() > static_cast<float>(texture.height()))
        return "its rect lies outside the texture " + Quoted(reference.texture) + " (" + SizeText(texture) + ")";
    const glm::vec4 border = reference.border;
    // Opposite borders may meet but not overlap: x and z share the width, y and w the height. In a
    // rect 10 wide, x 6 with z 4 fits, and x 6 with z 5 does not.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height)
        return "its border does not fit its rect";
    return {};
}

}  // namespace

// The match is case-sensitive and on the end of the key: "iconSprite" counts, "sprites" does not,
// so a list under "sprites" is searched as ordinary data.
bool TemplateSprites::IsSpriteKey(std::string_view key) { return key == "sprite" || key.ends_with("Sprite"); }

// The error texts lack a subject, because Collect and Find each put their own in front, as in: the
// sprite "iconSprite" of "Card" has no "texture" name.
ErrorOr<TemplateSprites::Reference> TemplateSprites::ParseReference(const nlohmann::json& json) {
    Reference reference;
    if (json.is_string()) {
        reference.texture = json.get<std::string>();
    } else if (json.is_object()) {
        for (const auto& item : json.items())
            if (!kReferenceKeys.contains(item.key())) return Error{"has the unknown key " + Quoted(item.key())};
        auto texture = json.find("texture");
        if (texture == json.end() || !texture->is_string()) return Error{"has no \"texture\" name"};
        reference.texture = texture->get<std::string>();
        // The conversions throw on a wrong shape; catching that here lets Collect report it as an
        // Error like the other bad references.
        try {
            if (auto rect = json.find("rect"); rect != json.end()) {
                auto corners = rect->get<glm::vec4>();
                reference.rect = Rect{corners.x, corners.y, corners.z, corners.w};
            }
            if (auto border = json.find("border"); border != json.end()) reference.border = border->get<glm::vec4>();
            if (auto pivot = json.find("pivot"); pivot != json.end()) reference.pivot = pivot->get<glm::vec2>();
        } catch (const nlohmann::json::exception&) {
            return Error{"has a \"rect\" or \"border\" that is not four numbers, or a \"pivot\" that is not two"};
        }
    } else {
        return Error{"is neither a texture name nor a sprite object"};
    }
    if (reference.texture.empty()) return Error{"names no texture"};
    return reference;
}

ErrorOr<bool> TemplateSprites::Collect(const nlohmann::json& properties, const std::string& owner) {
    return CollectValue(properties, owner, 0);
}

// The first error ends the walk and is passed up unchanged. Entries made before it stay in
// m_Entries.
ErrorOr<bool> TemplateSprites::CollectValue(const nlohmann::json& value, const std::string& owner, int depth) {
    if (depth > kMaxValueDepth)
        return Error{"a property of " + Quoted(owner) + " nests deeper than " + std::to_string(kMaxValueDepth)};
    if (value.is_array())
        for (const nlohmann::json& item : value) {
            ErrorOr<bool> done = CollectValue(item, owner, depth + 1);
            if (!done) return done;
        }
    if (!value.is_object()) return true;
    for (const auto& item : value.items()) {
        if (!IsSpriteKey(item.key())) {
            ErrorOr<bool> done = CollectValue(item.value(), owner, depth + 1);
            if (!done) return done;
            continue;
        }
        // Null under a sprite key means no sprite, so it needs no entry; Find returns null for it
        // as well.
        if (item.value().is_null()) continue;
        ErrorOr<Reference> reference = ParseReference(item.value());
        if (!reference)
            return Error{"the sprite " + Quoted(item.key()) + " of " + Quoted(owner) + " " + reference.error()};
        // Objects dump with their keys sorted, so key order in the source does not matter. The
        // text "a" and the object {"texture": "a"} dump differently and get separate entries.
        std::string key = item.value().dump();
        // A repeated reference keeps its first entry, so later messages name the first owner. The
        // starting problem text stands until Resolve has run.
        if (!m_Entries.contains(key))
            m_Entries.emplace(std::move(key),
                              Entry{reference.TakeValue(), owner, nullptr, "it was never looked up in a bundle"});
    }
    return true;
}

void TemplateSprites::Resolve(const TextureLookup& textures) {
    // A failed entry records its problem and the loop goes on, so one missing texture does not
    // cost the template its other sprites.
    for (auto& [key, entry] : m_Entries) {
        std::shared_ptr<Texture2D> texture = textures ? textures(entry.reference.texture) : nullptr;
        if (!texture) {
            entry.problem = "its texture " + Quoted(entry.reference.texture) + " is in no bundle it can reach";
            continue;
        }
        if (std::string misfit = Misfit(entry.reference, *texture); !misfit.empty()) {
            entry.problem = std::move(misfit);
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->SetName(entry.reference.texture);
        sprite->SetRect(entry.reference.rect.value_or(
            Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
        sprite->SetBorder(entry.reference.border);
        sprite->SetPivot(entry.reference.pivot);
        // The texture is given away last, as the default rect above still reads its size.
        sprite->SetTexture(std::move(texture));
        entry.sprite = std::move(sprite);
        entry.problem.clear();
    }
}

// The set drops duplicates, so several sprites cut from one texture give its name once, and the
// names come out sorted.
std::vector<std::string> TemplateSprites::TextureNames() const {
    std::set<std::string> names;
    for (const auto& [key, entry] : m_Entries) names.insert(entry.reference.texture);
    return {names.begin(), names.end()};
}

std::vector<std::string> TemplateSprites::Problems() const {
    std::vector<std::string> problems;
    for (const auto& [key, entry] : m_Entries)
        if (!entry.sprite) problems.push_back("the sprite of " + Quoted(entry.owner) + ": " + entry.problem);
    return problems;
}

// Only a pointer to the sprites is kept, so they must outlive the scope. Scopes must end in
// reverse order of their making.
TemplateSprites::Scope::Scope(const TemplateSprites& sprites, std::string_view templateName)
    : m_Sprites(&sprites), m_TemplateName(templateName), m_Outer(s_Current) {
    s_Current = this;
}

TemplateSprites::Scope::~Scope() { s_Current = m_Outer; }

std::shared_ptr<Sprite> TemplateSprites::Find(const nlohmann::json& reference) {
    if (reference.is_null()) return nullptr;
    ErrorOr<Reference> parsed = ParseReference(reference);
    // Malformed JSON throws, whereas a well-formed reference that has no sprite only logs an error
    // and gives null. The parsed result serves just this check; the lookup goes by the text.
    if (!parsed) throw nlohmann::json::type_error::create(302, "the sprite " + parsed.error(), &reference);
    if (!s_Current) {
        Debug::LogError("Template: the sprite " + reference.dump() + " is named outside a template; no sprite");
        return nullptr;
    }
    const std::string at = "Template " + Quoted(s_Current->m_TemplateName) + ": the sprite " + reference.dump();
    const auto& entries = s_Current->m_Sprites->m_Entries;
    auto entry = entries.find(reference.dump());
    if (entry == entries.end()) {
        Debug::LogError(at + " is not one the template names; no sprite");
        return nullptr;
    }
    // The error is logged at each lookup, so each copy that uses the reference reports it again,
    // and the null sprite is then returned.
    if (!entry->second.sprite)
        Debug::LogError(at + " of " + Quoted(entry->second.owner) + " is not shown: " + entry->second.problem);
    return entry->second.sprite;
}

}  // namespace Engine
