/*
 * Opens bundle files and hands out their assets by name. A file passes through ReadHeader to Open,
 * which reads the index, builds the bundle, adds it to s_Loaded and lists its scenes; bytes from
 * memory enter at Open. LoadAsset finds the entry, runs its type's decoder over m_Bytes and keeps
 * the result in m_Decoded. Decoders can call back through FindTexture and FindDrawingAsset, so
 * LoadAsset may run inside itself. Unload ends loading for that bundle and takes it out of
 * s_Loaded.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <span>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneAsset.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string AssetBundle::FilePath(const std::string& path) {
    return path.starts_with(kFileScheme) ? path.substr(kFileScheme.size()) : path;
}

void AssetBundle::LogUnreadable(const std::string& path, const std::string& reason) {
    Debug::LogError("AssetBundle: cannot open \"" + path + "\": " + reason);
}

bool AssetBundle::ReadHeader(const std::string& path, RegularFile& file, std::vector<std::uint8_t>& bytes) {
    if (!file.isOpen()) {
        LogUnreadable(path, file.error());
        return false;
    }
    // A file shorter than a header gives a shorter buffer, so the read never asks for more than
    // the file holds.
    std::vector<std::uint8_t> head(std::min<std::uint64_t>(file.size(), AssetBundleFormat::kHeaderSize));
    if (!file.Read(head)) {
        LogUnreadable(path, "the file cannot be read");
        return false;
    }
    ErrorOr<AssetBundleFormat::Header> header = AssetBundleFormat::ReadHeader(head, file.size());
    if (!header) {
        LogUnreadable(path, header.error());
        return false;
    }
    bytes = std::move(head);
    // Growing the buffer keeps the header at its front; LoadFromFile reads the rest in behind it.
    bytes.resize(file.size());
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    RegularFile file(FilePath(path));
    std::vector<std::uint8_t> bytes;
    if (!ReadHeader(path, file, bytes)) return nullptr;
    if (!file.Read(std::span(bytes).subspan(AssetBundleFormat::kHeaderSize))) {
        LogUnreadable(path, "the file cannot be read");
        return nullptr;
    }
    return Open(path, std::move(bytes));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    return Open("memory", std::move(bytes));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    return AssetBundleCreateRequest::Start(path);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& path, std::vector<std::uint8_t> bytes) {
    ErrorOr<std::vector<AssetBundleFormat::Located>> index = AssetBundleFormat::ReadIndex(bytes);
    if (!index) {
        LogUnreadable(path, index.error());
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(path, std::move(bytes), index.TakeValue()));
    s_Loaded.push_back(bundle);
    bundle->ListScenes();
    return bundle;
}

void AssetBundle::ListScenes() {
    for (const auto& [assetName, asset] : m_Index) {
        if (asset.type != SceneAsset::kAssetType) continue;
        std::shared_ptr<SceneAsset> scene = LoadAsset<SceneAsset>(assetName);
        // The callback holds the scene asset, so ReleaseUnusedAssets does not drop it while the
        // callback is kept. Only names that AddScene accepted are recorded, so Unload never
        // removes a scene listed by another bundle.
        if (scene && SceneManager::AddScene(assetName, [scene] { scene->Build(); })) m_SceneNames.push_back(assetName);
    }
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Unload erases from s_Loaded, which would break a loop running over that list itself, so the
    // loop runs over a copy.
    std::vector<std::shared_ptr<AssetBundle>> loaded = s_Loaded;
    for (const auto& bundle : loaded) bundle->Unload(unloadAllObjects);
}

AssetBundle::AssetBundle(std::string path, std::vector<std::uint8_t> bytes,
                         std::vector<AssetBundleFormat::Located> index)
    : m_Path(std::move(path)), m_Name(FileNameOf(m_Path)), m_Bytes(std::move(bytes)) {
    for (AssetBundleFormat::Located& asset : index) {
        m_AssetNames.push_back(asset.name);
        // The key is a separate copy because the entry itself is moved into the map in the same
        // call. If a name came twice, emplace would keep the first entry.
        std::string assetName = asset.name;
        m_Index.emplace(std::move(assetName), std::move(asset));
    }
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return m_AssetNames; }

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& assetName) {
    // Tested before the cache, so after Unload(false) even assets still in m_Decoded are no longer
    // handed out.
    if (!m_IsLoaded) {
        Debug::LogError("AssetBundle: \"" + m_Path + "\" is unloaded; \"" + assetName + "\" cannot be loaded");
        return nullptr;
    }
    auto located = m_Index.find(assetName);
    if (located == m_Index.end()) return nullptr;
    if (auto decoded = m_Decoded.find(assetName); decoded != m_Decoded.end()) return decoded->second;

    const AssetBundleFormat::Located& asset = located->second;
    const AssetTypes::Decoder* decoder = AssetTypes::Find(asset.type);
    if (!decoder) {
        Debug::LogError("AssetBundle: \"" + assetName + "\" of \"" + m_Path + "\" has the type \"" + asset.type +
                        "\", which no decoder is registered for");
        return nullptr;
    }
    // The decoder sees the bundle's own bytes, not a copy, and its two lookups capture this bundle
    // by plain pointer. Neither may be used once the bundle is unloaded or gone.
    std::span<const std::uint8_t> bytes(m_Bytes.data() + asset.offset, asset.size);
    ErrorOr<std::shared_ptr<Asset>> made =
        (*decoder)({asset.name, asset.type, bytes, [this](const std::string& name) { return FindTexture(name); },
                    [this](const std::string& name) { return FindDrawingAsset(name); }});
    // A decoder can fail with a reason or succeed with a null pointer; both end here. Nothing is
    // cached, so the next load tries again.
    if (!made || !made.value()) {
        Debug::LogError("AssetBundle: \"" + assetName + "\" (" + asset.type + ") of \"" + m_Path +
                        "\" cannot be decoded: " + (made ? std::string("the decoder gave nothing") : made.error()));
        return nullptr;
    }
    std::shared_ptr<Asset> loaded = made.TakeValue();
    loaded->SetName(assetName);
    m_Decoded[assetName] = loaded;
    return loaded;
}

std::shared_ptr<Texture2D> AssetBundle::FindTexture(const std::string& textureName) {
    // A name found in this bundle settles the search: if that asset is not a texture the result is
    // null, and other bundles are not asked.
    if (Contains(textureName)) return LoadAsset<Texture2D>(textureName);
    for (const std::shared_ptr<AssetBundle>& other : s_Loaded)
        if (other.get() != this && other->Contains(textureName))
            if (auto texture = other->LoadAsset<Texture2D>(textureName)) return texture;
    return nullptr;
}

std::shared_ptr<Asset> AssetBundle::FindDrawingAsset(const std::string& assetName) {
    auto located = m_Index.find(assetName);
    // A template naming a template could name itself.
    if (located == m_Index.end() || located->second.type == Prefab::kAssetType ||
        located->second.type == SceneAsset::kAssetType)
        return nullptr;
    return LoadAsset(assetName);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) {
    return AssetBundleRequest::Start(shared_from_this(), assetName);
}

// A count of 1 means that only m_Decoded holds the asset. One that another decoded asset still
// holds counts as used; if it is visited before its holder is dropped, it stays until a later
// call.
int AssetBundle::ReleaseUnusedAssets() {
    int released = 0;
    for (const std::shared_ptr<AssetBundle>& bundle : s_Loaded)
        released += static_cast<int>(
            std::erase_if(bundle->m_Decoded, [](const auto& entry) { return entry.second.use_count() == 1; }));
    return released;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_IsLoaded) return;
    auto keepAlive = shared_from_this();  // the loaded list may hold the last reference
    // Cleared first, so a repeated Unload returns at once and LoadAsset refuses from here on.
    m_IsLoaded = false;
    m_Bytes = {};
    if (unloadAllLoadedObjects) m_Decoded.clear();
    for (const std::string& scene : m_SceneNames) SceneManager::RemoveScene(scene);
    m_SceneNames.clear();
    std::erase_if(s_Loaded, [this](const auto& bundle) { return bundle.get() == this; });
}

}  // namespace Engine
