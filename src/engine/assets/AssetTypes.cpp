/*
 * Maps type names to functions that turn an asset's bytes into an object. Register and Find both
 * go through DecoderTable, which fills in the engine's own types on its first call. The decoders
 * share one shape: read the bytes, pass a failure on as an Error, and hand the new object out as a
 * pointer to Asset.
 */
#include "engine/assets/AssetTypes.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Material.h"
#include "engine/assets/MeshFormat.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/SceneAsset.h"

namespace Engine {
namespace {

using Decoders = std::map<std::string, AssetTypes::Decoder, std::less<>>;

// A decoder of a type read from JSON by its FromJson(json, name), and given
// the bundle's textures when it names sprites.
template <class T>
AssetTypes::Decoder JsonDecoder() {
    return [](const AssetSource& source) -> ErrorOr<std::shared_ptr<Asset>> {
        ErrorOr<nlohmann::json> json = AssetTypes::ParseJson(source.bytes);
        if (!json) return Error{json.error()};
        // The choice is made at compile time: a type whose FromJson accepts a third argument gets
        // the texture lookup, and the others, such as AssetBundleManifest, get only the document
        // and the name.
        ErrorOr<std::shared_ptr<T>> asset = [&] {
            if constexpr (requires { T::FromJson(json.value(), std::string(), source.textures); })
                return T::FromJson(json.value(), std::string(source.name), source.textures);
            else
                return T::FromJson(json.value(), std::string(source.name));
        }();
        if (!asset) return Error{asset.error()};
        return std::shared_ptr<Asset>(asset.TakeValue());
    };
}

ErrorOr<std::shared_ptr<Asset>> DecodeTexture(const AssetSource& source) {
    ErrorOr<std::shared_ptr<Texture2D>> texture = TextureFromFileBytes(source.bytes);
    if (!texture) return Error{"the image data does not decode: " + texture.error()};
    // TextureFromFileBytes receives only the bytes, so the name has to be set here.
    texture.value()->SetName(std::string(source.name));
    return std::shared_ptr<Asset>(texture.TakeValue());
}

// Prefabs have a decoder of their own because their FromJson also takes the lookup of the bundle's
// other assets, which JsonDecoder does not pass.
ErrorOr<std::shared_ptr<Asset>> DecodePrefab(const AssetSource& source) {
    ErrorOr<nlohmann::json> json = AssetTypes::ParseJson(source.bytes);
    if (!json) return Error{json.error()};
    ErrorOr<std::shared_ptr<Prefab>> prefab =
        Prefab::FromJson(json.value(), std::string(source.name), source.textures, source.assets);
    if (!prefab) return Error{prefab.error()};
    return std::shared_ptr<Asset>(prefab.TakeValue());
}

ErrorOr<std::shared_ptr<Asset>> DecodeMesh(const AssetSource& source) {
    ErrorOr<std::shared_ptr<Mesh>> mesh = MeshFormat::Read(source.bytes);
    if (!mesh) return Error{mesh.error()};
    return std::shared_ptr<Asset>(mesh.TakeValue());
}

ErrorOr<std::shared_ptr<Asset>> DecodeAudioClip(const AssetSource& source) {
    ErrorOr<std::shared_ptr<AudioClip>> clip = AudioClip::FromBytes(std::string(source.name), source.bytes);
    if (!clip) return Error{clip.error()};
    return std::shared_ptr<Asset>(clip.TakeValue());
}

void RegisterEngineTypes(Decoders& decoders) {
    decoders.emplace(AssetBundleManifest::kAssetType, JsonDecoder<AssetBundleManifest>());
    decoders.emplace(Material::kAssetType, JsonDecoder<Material>());
    decoders.emplace(Prefab::kAssetType, DecodePrefab);
    decoders.emplace(Mesh::kAssetType, DecodeMesh);
    decoders.emplace(SceneAsset::kAssetType, JsonDecoder<SceneAsset>());
    decoders.emplace(Shader::kAssetType, JsonDecoder<Shader>());
    decoders.emplace("Texture2D", DecodeTexture);
    decoders.emplace("AudioClip", DecodeAudioClip);
}

// A static inside the function is built on the first call, so Register also works from another
// file's static initialiser. RegisterEngineTypes is handed the table and must not call Register,
// which would come back here while the static is still being built.
Decoders& DecoderTable() {
    static Decoders decoders = [] {
        Decoders made;
        RegisterEngineTypes(made);
        return made;
    }();
    return decoders;
}

}  // namespace

void AssetTypes::Register(std::string typeName, Decoder decoder) {
    // The engine's types are already in the table when the assignment runs, so a layer above can
    // replace those as well.
    DecoderTable()[std::move(typeName)] = std::move(decoder);
}

// The pointer leads into a map node, so it stays valid when further types are registered.
// Registering the same name again changes the decoder behind it.
const AssetTypes::Decoder* AssetTypes::Find(std::string_view typeName) {
    Decoders& decoders = DecoderTable();
    // The std::less<> of the map lets it compare a string_view directly, without building a
    // string.
    auto found = decoders.find(typeName);
    return found == decoders.end() ? nullptr : &found->second;
}

ErrorOr<nlohmann::json> AssetTypes::ParseJson(std::span<const std::uint8_t> bytes) {
    // The last argument turns exceptions off: malformed or empty input gives a discarded value,
    // which becomes the error below.
    nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) return Error{"the data is not JSON"};
    return json;
}

}  // namespace Engine
