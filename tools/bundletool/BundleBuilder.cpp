/*
 * Turns a tree of source folders into asset bundles and a manifest of their dependencies. Each
 * folder with a bundle.json is read into a Bundle, whose JSON sources and imported models are
 * checked with the engine's own decoders. MakeManifest then checks names and dependencies, and
 * CheckSprites uses the manifest to find the textures a template can reach. Build replaces the
 * output only after all of this has succeeded, and writes the manifest last. Faults travel up as
 * ErrorOr, and the first one ends the build.
 */
#include "bundletool/BundleBuilder.h"
#include "bundletool/GltfImport.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleFormat.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Material.h"
#include "engine/assets/MeshFormat.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/CompactJson.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/SceneAsset.h"

namespace NimboTools {
namespace {

namespace fs = std::filesystem;
using Engine::Error;
using Engine::ErrorOr;
using Bytes = std::vector<std::uint8_t>;

// Its presence makes a folder a bundle, and its content lists what the bundle depends on. It is
// not packed as an asset.
constexpr const char* kBundleFile = "bundle.json";
// Written without the ".assetbundle" ending that every other bundle gets, so a source folder of
// the same name cannot collide with it.
constexpr const char* kManifestBundle = "AssetBundle";
constexpr const char* kManifestAsset = "AssetBundleManifest";

using Engine::TemplateSprites;

// What a source file becomes, by its ending; JSON kinds are checked by their
// decoder, and templates' sprites against the textures their bundle reaches.
struct Kind {
    std::string ending;
    std::string type;
    // Null for kinds that are packed byte for byte without being decoded.
    ErrorOr<bool> (*check)(const nlohmann::json& json, const std::string& name);
    // Null for kinds that name no sprites; CheckSprites passes over them.
    std::vector<std::string> (*spriteProblems)(const nlohmann::json& json, const std::string& name,
                                               const TemplateSprites::TextureLookup& textures);
};

// Decodes only to learn whether it works and drops the result. The error does not name the file,
// so callers add it with Located.
template <class T>
ErrorOr<bool> CheckWith(const nlohmann::json& json, const std::string& name) {
    auto decoded = T::FromJson(json, name);
    if (!decoded) return Error{decoded.error()};
    return true;
}

std::vector<std::string> PrefabSpriteProblems(const nlohmann::json& json, const std::string& name,
                                              const TemplateSprites::TextureLookup& textures) {
    // A prefab that does not decode yields no problems here, since ReadAsset has already refused
    // it with a better message.
    auto prefab = Engine::Prefab::FromJson(json, name, textures);
    return prefab ? prefab.value()->sprites().Problems() : std::vector<std::string>{};
}

std::vector<std::string> SceneSpriteProblems(const nlohmann::json& json, const std::string& name,
                                             const TemplateSprites::TextureLookup& textures) {
    auto scene = Engine::SceneAsset::FromJson(json, name, textures);
    std::vector<std::string> problems;
    if (scene)
        for (const auto& root : scene.value()->roots()) {
            std::vector<std::string> more = root->sprites().Problems();
            problems.insert(problems.end(), more.begin(), more.end());
        }
    return problems;
}

// The endings are compared with their case, and a plain ".json" is not among them, so "hero.json"
// or "hero.PNG" is refused as of no known kind.
const std::vector<Kind> kKinds{
    {".prefab.json", Engine::Prefab::kAssetType, &CheckWith<Engine::Prefab>, &PrefabSpriteProblems},
    {".mat.json", Engine::Material::kAssetType, &CheckWith<Engine::Material>, nullptr},
    {".shader.json", Engine::Shader::kAssetType, &CheckWith<Engine::Shader>, nullptr},
    {".scene.json", Engine::SceneAsset::kAssetType, &CheckWith<Engine::SceneAsset>, &SceneSpriteProblems},
    {".png", "Texture2D", nullptr, nullptr},
    {".jpg", "Texture2D", nullptr, nullptr},
    {".jpeg", "Texture2D", nullptr, nullptr},
    {".bmp", "Texture2D", nullptr, nullptr},
    {".wav", "AudioClip", nullptr, nullptr},
    {".ogg", "AudioClip", nullptr, nullptr},
    {".mp3", "AudioClip", nullptr, nullptr},
};

const Kind* KindOf(const std::string& fileName) {
    auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) {
        // Strictly longer than the ending, so the asset name left after cutting it off has at
        // least one character. The pointer returned points into kKinds and stays valid.
        return fileName.size() > k.ending.size() && fileName.ends_with(k.ending);
    });
    return kind == kKinds.end() ? nullptr : &*kind;
}

// One source folder as it will be packed. For a folder ui/menu the path is "ui/menu.assetbundle"
// and the file name "menu.assetbundle": the path says where to write it, the file name is what
// dependencies and the manifest use.
struct Bundle {
    fs::path folder;
    std::string path;  // relative to the output, with ".assetbundle"
    std::string fileName;
    // Bundle file names with their ending, such as "menu.assetbundle", in the order of
    // bundle.json. Only the direct ones; the manifest works out the rest.
    std::vector<std::string> dependencies;
    std::vector<Engine::AssetBundleFormat::Entry> assets;
    // Runs parallel to assets, so both must grow together. A model file appears once for each
    // asset imported from it.
    std::vector<fs::path> sources;  // of each asset
};

std::string Located(const fs::path& file, const std::string& fault) { return file.generic_string() + ": " + fault; }

ErrorOr<Bytes> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failed without reaching its end, and is reported here.
    // An empty file is no error and gives no bytes.
    if (!in.good() && !in.eof()) return Error{Located(file, "cannot be read")};
    return bytes;
}

ErrorOr<nlohmann::json> ReadJson(const fs::path& file) {
    ErrorOr<Bytes> bytes = ReadFile(file);
    if (!bytes) return Error{bytes.error()};
    // The last two arguments make a syntax error return a discarded value instead of throwing, and
    // let the sources contain comments.
    nlohmann::json json = nlohmann::json::parse(bytes.value().begin(), bytes.value().end(), nullptr, false, true);
    if (json.is_discarded()) return Error{Located(file, "is not valid JSON")};
    return json;
}

ErrorOr<std::vector<std::string>> ReadDependencies(const fs::path& file) {
    ErrorOr<nlohmann::json> json = ReadJson(file);
    if (!json) return Error{json.error()};
    if (!json.value().is_object()) return Error{Located(file, "is not a JSON object")};
    std::vector<std::string> dependencies;
    for (const auto& [key, value] : json.value().items()) {
        // Unknown keys are refused so that a misspelt "dependencies" is not taken for a bundle
        // without any. An empty object is valid and means just that.
        if (key != "dependencies") return Error{Located(file, "has the unknown key \"" + key + "\"")};
        if (!value.is_array()) return Error{Located(file, "\"dependencies\" is not a list")};
        for (const nlohmann::json& name : value) {
            if (!name.is_string()) return Error{Located(file, "a dependency is not a bundle name")};
            dependencies.push_back(name.get<std::string>());
        }
    }
    return dependencies;
}

ErrorOr<Engine::AssetBundleFormat::Entry> ReadAsset(const fs::path& file) {
    std::string fileName = file.filename().string();
    const Kind* kind = KindOf(fileName);
    if (!kind) return Error{Located(file, "is of no known asset kind (see docs/ASSET_BUNDLES.md)")};
    // Cuts off the whole ending, not just the last extension: "hero.prefab.json" becomes "hero". A
    // texture and a material may therefore share a name and differ only by type.
    std::string name = fileName.substr(0, fileName.size() - kind->ending.size());
    if (!kind->check) {
        ErrorOr<Bytes> bytes = ReadFile(file);
        if (!bytes) return Error{bytes.error()};
        return Engine::AssetBundleFormat::Entry{name, kind->type, bytes.TakeValue()};
    }
    ErrorOr<nlohmann::json> json = ReadJson(file);
    if (!json) return Error{json.error()};
    ErrorOr<bool> checked = kind->check(json.value(), name);
    if (!checked) return Error{Located(file, checked.error())};
    // Packs the parsed value written out again, not the bytes of the source, so comments and
    // layout do not reach the bundle.
    std::string text = Engine::CompactJson(json.value());
    return Engine::AssetBundleFormat::Entry{name, kind->type, Bytes(text.begin(), text.end())};
}

bool IsModel(const fs::path& file) { return file.extension() == ".gltf" || file.extension() == ".glb"; }

// A model source's assets, each checked by the decoder the engine loads it with.
ErrorOr<std::vector<Engine::AssetBundleFormat::Entry>> ImportModel(const fs::path& file) {
    ErrorOr<std::vector<Engine::AssetBundleFormat::Entry>> imported = GltfImport::Import(file);
    if (!imported) return Error{imported.error()};
    for (const Engine::AssetBundleFormat::Entry& asset : imported.value()) {
        // Starts as passed; a branch below replaces it only when its decoder fails or, for JSON,
        // with the decoder's own answer.
        ErrorOr<bool> checked = true;
        if (asset.type == Engine::Mesh::kAssetType) {
            auto mesh = Engine::MeshFormat::Read(asset.data);
            if (!mesh) checked = Error{mesh.error()};
        } else if (asset.type == "Texture2D") {
            auto texture = Engine::TextureFromFileBytes(asset.data);
            if (!texture) checked = Error{"does not decode: " + texture.error()};
        } else {
            // All that is neither mesh nor texture is taken as JSON, and what is not a prefab is
            // checked as a material. An importer that gives a further type needs a branch of its
            // own here.
            nlohmann::json json = nlohmann::json::parse(asset.data.begin(), asset.data.end(), nullptr, false);
            checked = asset.type == Engine::Prefab::kAssetType ? CheckWith<Engine::Prefab>(json, asset.name)
                                                               : CheckWith<Engine::Material>(json, asset.name);
        }
        if (!checked) return Error{Located(file, "the imported \"" + asset.name + "\" " + checked.error())};
    }
    return imported;
}

ErrorOr<Bundle> ReadBundle(const fs::path& sources, const fs::path& folder) {
    Bundle bundle;
    bundle.folder = folder;
    bundle.path = fs::relative(folder, sources).generic_string() + ".assetbundle";
    bundle.fileName = folder.filename().string() + ".assetbundle";
    ErrorOr<std::vector<std::string>> dependencies = ReadDependencies(folder / kBundleFile);
    if (!dependencies) return Error{dependencies.error()};
    bundle.dependencies = dependencies.TakeValue();
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // Only files directly in the folder count. A subfolder's files are left out, though it can
        // be a bundle itself, and names with a leading dot are skipped.
        if (entry.is_regular_file() && name != kBundleFile && !name.starts_with(".")) files.push_back(entry.path());
    }
    // A directory is listed in no particular order. Sorting keeps the order of the assets the same
    // from one build to the next.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Asked before ReadAsset, which knows no model endings and would refuse the file. One
        // model can add several assets, each paired with the same source.
        if (IsModel(file)) {
            ErrorOr<std::vector<Engine::AssetBundleFormat::Entry>> imported = ImportModel(file);
            if (!imported) return Error{imported.error()};
            for (Engine::AssetBundleFormat::Entry& asset : imported.value()) {
                bundle.assets.push_back(std::move(asset));
                bundle.sources.push_back(file);
            }
            continue;
        }
        ErrorOr<Engine::AssetBundleFormat::Entry> asset = ReadAsset(file);
        if (!asset) return Error{asset.error()};
        bundle.assets.push_back(asset.TakeValue());
        bundle.sources.push_back(file);
    }
    return bundle;
}

// Every sprite a template names is a texture of its bundle or of a bundle
// it depends on (directly or not), and fits that texture.
ErrorOr<bool> CheckSprites(const std::vector<Bundle>& bundles, const Engine::AssetBundleManifest& manifest) {
    std::map<std::string, const Bundle*> byFileName;
    // Points into the vector passed in, which does not change while the map is in use.
    for (const Bundle& bundle : bundles) byFileName[bundle.fileName] = &bundle;
    for (const Bundle& bundle : bundles) {
        // The bundle itself comes first, so its own texture is found before one of the same name
        // in a dependency.
        std::vector<const Bundle*> reach{&bundle};
        // Indexing the map would add a null pointer for an unknown name; MakeManifest has already
        // refused such names.
        for (const std::string& need : manifest.GetAllDependencies(bundle.fileName)) reach.push_back(byFileName[need]);
        TemplateSprites::TextureLookup textures =
            [&reach](const std::string& name) -> std::shared_ptr<Engine::Texture2D> {
            for (const Bundle* holder : reach)
                for (const Engine::AssetBundleFormat::Entry& asset : holder->assets)
                    if (asset.name == name && asset.type == "Texture2D") {
                        auto texture = Engine::TextureFromFileBytes(asset.data);
                        // The search ends at the first match, even if that texture does not
                        // decode. The template then gets null, just as for a name that was not
                        // found.
                        return texture ? texture.TakeValue() : nullptr;
                    }
            return nullptr;
        };
        for (std::size_t i = 0; i < bundle.assets.size(); ++i) {
            // The kind comes from the source file, not from the asset's type. A model's file name
            // has no kind, so assets imported from models are passed over here.
            const Kind* kind = KindOf(bundle.sources[i].filename().string());
            if (!kind || !kind->spriteProblems) continue;
            const Bytes& text = bundle.assets[i].data;
            nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
            std::vector<std::string> problems = kind->spriteProblems(json, bundle.assets[i].name, textures);
            // Reports only the first problem of a template; the others show up in later builds.
            if (!problems.empty()) return Error{Located(bundle.sources[i], problems.front())};
        }
    }
    return true;
}

// Every dependency names a bundle of the build, file names are unique (the
// manifest knows bundles by file name) and no bundle needs itself.
ErrorOr<Engine::AssetBundleManifest> MakeManifest(const std::vector<Bundle>& bundles) {
    std::map<std::string, std::vector<std::string>> table;
    for (const Bundle& bundle : bundles)
        if (!table.emplace(bundle.fileName, bundle.dependencies).second)
            return Error{Located(bundle.folder, "another bundle is also named " + bundle.fileName)};
    for (const Bundle& bundle : bundles)
        for (const std::string& need : bundle.dependencies)
            if (!table.contains(need))
                return Error{Located(bundle.folder / kBundleFile, "depends on " + need + ", which is not built")};
    Engine::AssetBundleManifest manifest(table);
    for (const Bundle& bundle : bundles) {
        for (const std::string& need : bundle.dependencies) {
            // Looks for a way back. If a needs b and b needs a, the dependencies of b contain a,
            // and a is refused with b named as the way round. The comparison with need itself
            // covers a bundle that lists its own name.
            std::vector<std::string> through = manifest.GetAllDependencies(need);
            if (need == bundle.fileName || std::find(through.begin(), through.end(), bundle.fileName) != through.end())
                return Error{Located(bundle.folder / kBundleFile, "depends on itself through " + need)};
        }
    }
    return manifest;
}

ErrorOr<bool> Write(const fs::path& file, const std::vector<Engine::AssetBundleFormat::Entry>& assets) {
    ErrorOr<Bytes> bytes = Engine::AssetBundleFormat::Write(assets);
    if (!bytes) return Error{Located(file, bytes.error())};
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, the stream below does not
    // open and its check reports the file.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.value().data()), static_cast<std::streamsize>(bytes.value().size()));
    if (!out.good()) return Error{Located(file, "cannot be written")};
    return true;
}

}  // namespace

// Gives the paths written, relative to output: the bundles in folder order, then the manifest
// bundle. Output is emptied as a whole, so it must be a folder that holds nothing else worth
// keeping.
ErrorOr<std::vector<std::string>> BundleBuilder::Build(const fs::path& sources, const fs::path& output) {
    std::error_code error;
    fs::remove(output / kManifestBundle, error);  // a failed build must not look complete
    if (!fs::is_directory(sources, error)) return Error{Located(sources, "is not a folder")};
    std::vector<fs::path> folders;
    // Searches at every depth, so a bundle's folder may lie inside another bundle's folder. The
    // two are packed separately.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources, error))
        if (entry.is_regular_file() && entry.path().filename() == kBundleFile)
            folders.push_back(entry.path().parent_path());
    if (error) return Error{Located(sources, error.message())};
    // Fixes the order in which bundles are read, checked and written, so the same sources report
    // the same first fault.
    std::sort(folders.begin(), folders.end());

    std::vector<Bundle> bundles;
    for (const fs::path& folder : folders) {
        // For the source folder itself the relative path is ".", which would leave the bundle
        // without a usable path or name.
        if (fs::relative(folder, sources) == ".")
            return Error{Located(folder / kBundleFile, "a bundle needs a folder of its own")};
        ErrorOr<Bundle> bundle = ReadBundle(sources, folder);
        if (!bundle) return Error{bundle.error()};
        bundles.push_back(bundle.TakeValue());
    }
    // Has to come before CheckSprites, which follows the manifest's dependencies and relies on
    // each of them being known.
    ErrorOr<Engine::AssetBundleManifest> manifest = MakeManifest(bundles);
    if (!manifest) return Error{manifest.error()};
    ErrorOr<bool> sprites = CheckSprites(bundles, manifest.value());
    if (!sprites) return Error{sprites.error()};

    // From here on only writing can fail. A fault in the sources has returned before this point,
    // with the bundles of the previous build still in place but their manifest gone.
    fs::remove_all(output, error);
    if (error) return Error{Located(output, "cannot be emptied: " + error.message())};
    std::vector<std::string> written;
    for (const Bundle& bundle : bundles) {
        ErrorOr<bool> done = Write(output / bundle.path, bundle.assets);
        if (!done) return Error{done.error()};
        written.push_back(bundle.path);
    }
    std::string text = Engine::CompactJson(manifest.value().ToJson());
    // Written after every other bundle, so a build that breaks off while writing leaves no
    // manifest behind.
    ErrorOr<bool> done =
        Write(output / kManifestBundle,
              {{kManifestAsset, Engine::AssetBundleManifest::kAssetType, Bytes(text.begin(), text.end())}});
    if (!done) return Error{done.error()};
    written.push_back(kManifestBundle);
    return written;
}

}  // namespace NimboTools
