#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/ErrorOr.h"
#include "engine/base/Rect.h"

namespace Engine {

class Sprite;
class Texture2D;

// The sprites a template names (docs/ASSET_BUNDLES.md). A property whose key
// is "sprite" or ends in "Sprite", at any depth of a component's properties,
// names a sprite: a texture by its asset name, either whole
//
//   "sprite": "Installed"
//
// or a part of it, with the rectangle in pixels from the texture's lower-left
// corner, the unstretched edges (left, bottom, right, top) and the pivot:
//
//   "sprite": {"texture": "Icons", "rect": [0, 0, 16, 16], "border": [4, 4, 4, 4], "pivot": [0.5, 0.5]}
//
// (null names no sprite). The template's reader collects the references
// (Collect), its bundle resolves them once against its textures (Resolve),
// and each copy's properties take the made sprites while the copy is built
// (Scope, Find): every copy of a template shares its sprites. A reference
// that did not resolve gives, at each copy, an error line and no sprite.
// Immutable once resolved; main thread only.
class TemplateSprites {
public:
    // A texture by asset name; null when there is none.
    using TextureLookup = std::function<std::shared_ptr<Texture2D>(const std::string& name)>;

    struct Reference {
        std::string texture;
        std::optional<Rect> rect;  // the whole texture when absent
        glm::vec4 border{0.0f};
        glm::vec2 pivot{0.5f, 0.5f};
    };

    // Whether a property of this key names a sprite.
    static bool IsSpriteKey(std::string_view key);
    static ErrorOr<Reference> ParseReference(const nlohmann::json& json);

    // Reads every sprite reference in a component's properties; the error
    // names `owner` (the object) and the key of a reference that is not one.
    [[nodiscard]] ErrorOr<bool> Collect(const nlohmann::json& properties, const std::string& owner);
    // Makes the sprites of the collected references from `textures`; a
    // reference whose texture is missing, or whose rectangle or border does
    // not fit the texture, is kept with the reason.
    void Resolve(const TextureLookup& textures);

    // The names of the textures the references name, each once, sorted.
    std::vector<std::string> TextureNames() const;
    // Why references did not resolve, one line each ("the sprite of \"Icon\": ...").
    std::vector<std::string> Problems() const;

    // Makes `sprites` the source of Find while it lives (the copy of
    // `templateName` being built); scopes nest.
    class Scope {
    public:
        Scope(const TemplateSprites& sprites, std::string_view templateName);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class TemplateSprites;
        const TemplateSprites* m_Sprites;
        std::string_view m_TemplateName;
        const Scope* m_Outer;
    };

    // The sprite `reference` names in the template being built; null for
    // null, and null with an error line when it did not resolve or no
    // template is being built. Raises nlohmann::json::type_error when the
    // JSON is not a sprite reference.
    static std::shared_ptr<Sprite> Find(const nlohmann::json& reference);

private:
    struct Entry {
        Reference reference;
        std::string owner;  // the first object naming it
        std::shared_ptr<Sprite> sprite;
        std::string problem;
    };

    ErrorOr<bool> CollectValue(const nlohmann::json& value, const std::string& owner, int depth);

    std::map<std::string, Entry> m_Entries;  // by the reference's compact JSON

    static inline const Scope* s_Current = nullptr;
};

}  // namespace Engine
