#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateAssets.h"
#include "engine/assets/TemplateSprites.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// The bytes of one asset of a bundle, as a decoder receives them, the
// textures its bundle reaches (for templates' sprites) and the other assets
// of its bundle other than templates and scenes (for the meshes and
// materials templates name), valid during the call.
struct AssetSource {
    std::string_view name;
    std::string_view type;
    std::span<const std::uint8_t> bytes;
    TemplateSprites::TextureLookup textures = {};
    TemplateAssets::AssetLookup assets = {};
};

// The registry of asset types a bundle can hold, by the type name written in
// the bundle's index ("Prefab", "Material", "Texture2D", ...). Each type has
// a decoder that turns the asset's bytes into a new asset object (the loader
// names it afterwards). The engine's own types are registered when the
// registry is first used (RegisterEngineTypes); a layer above registers its
// types at its start-up, before it loads them:
//
//   Engine::AssetTypes::Register("AudioClip", [](const Engine::AssetSource& source)
//       -> Engine::ErrorOr<std::shared_ptr<Engine::Asset>> { ...decode source.bytes... });
//
// Registering a name again replaces its decoder. Main thread only.
class AssetTypes {
public:
    using Decoder = std::function<ErrorOr<std::shared_ptr<Asset>>(const AssetSource&)>;

    static void Register(std::string typeName, Decoder decoder);
    // Null when no decoder has that name.
    static const Decoder* Find(std::string_view typeName);

    // For types stored as JSON text: the parsed document, or why it is not JSON.
    static ErrorOr<nlohmann::json> ParseJson(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
