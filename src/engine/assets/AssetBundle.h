#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleFormat.h"
#include "engine/base/RegularFile.h"

namespace Engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class Texture2D;

// An open asset bundle file (format: AssetBundleFormat, docs/ASSET_BUNDLES.md).
// Opened from a file path or a "file://" URL, at once or over frames; its
// assets are decoded on request by their registered types (AssetTypes), each
// once: later loads of the same name give the same object. A bundle stays
// open, and listed among the loaded bundles, until it is unloaded; unloading
// with unloadAllLoadedObjects also lets go of the assets it decoded (whoever
// still holds one keeps it). A corrupt or unreadable file gives nothing and
// an error line naming the file and the reason; only regular files are
// read, and only once the sizes their header declares fit their length. While a bundle is open, each
// of its scene assets (SceneAsset) is a loadable scene named after the asset
// (SceneManager::AddScene); unloading the bundle takes them off the list.
// The sprites a template names are made when it is decoded, from a texture
// of this bundle, else of another loaded one (its dependencies are loaded
// before it). Main thread only.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Opens the bytes of a bundle file already in memory (a download); its
    // path and name are "memory".
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
    // Reads the file over the following frames, AsyncReadBytesPerFrame() at a
    // time; the request is done, with the bundle or nothing, at a later frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles() { return s_Loaded; }
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    static std::size_t AsyncReadBytesPerFrame() { return s_AsyncReadBytesPerFrame; }
    // At least one byte.
    static void SetAsyncReadBytesPerFrame(std::size_t bytes) { s_AsyncReadBytesPerFrame = bytes ? bytes : 1; }

    // The path or URL it was opened from, and its file name.
    const std::string& path() const { return m_Path; }
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_IsLoaded; }

    bool Contains(const std::string& assetName) const { return m_Index.contains(assetName); }
    std::vector<std::string> GetAllAssetNames() const;
    // Null when the bundle has no such asset (quietly), or when the asset
    // cannot be decoded or the bundle is unloaded (with an error line).
    std::shared_ptr<Asset> LoadAsset(const std::string& assetName);
    // Null also when the asset is not a T.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName));
    }
    // Decodes the asset at a later frame.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);
    void Unload(bool unloadAllLoadedObjects);
    // Every loaded bundle forgets the decoded assets that nobody else
    // holds (a later load decodes them again); how many were let go.
    static int ReleaseUnusedAssets();

private:
    friend class AssetBundleCreateRequest;

    AssetBundle(std::string path, std::vector<std::uint8_t> bytes, std::vector<AssetBundleFormat::Located> index);
    // Opens the bytes of a bundle file already read.
    static std::shared_ptr<AssetBundle> Open(const std::string& path, std::vector<std::uint8_t> bytes);
    // The file path a bundle path or "file://" URL names.
    static std::string FilePath(const std::string& path);
    static void LogUnreadable(const std::string& path, const std::string& reason);
    // Reads the header of the opened bundle file into `bytes`, sized for the
    // whole file, once the sizes it declares fit the file's length; false,
    // with the line, when the file is not open or they do not fit.
    static bool ReadHeader(const std::string& path, RegularFile& file, std::vector<std::uint8_t>& bytes);
    // A texture of this bundle, else the first loaded bundle holding one of that name.
    std::shared_ptr<Texture2D> FindTexture(const std::string& textureName);
    // An asset of this bundle a template may name (no template or scene).
    std::shared_ptr<Asset> FindDrawingAsset(const std::string& assetName);
    // Lists the bundle's scenes as loadable; a name already listed stays with its owner.
    void ListScenes();

    std::string m_Path;
    std::string m_Name;
    std::vector<std::uint8_t> m_Bytes;
    std::vector<std::string> m_AssetNames;  // file order
    std::map<std::string, AssetBundleFormat::Located> m_Index;
    std::map<std::string, std::shared_ptr<Asset>> m_Decoded;
    std::vector<std::string> m_SceneNames;  // the scenes this bundle put on the list
    bool m_IsLoaded = true;

    static inline std::vector<std::shared_ptr<AssetBundle>> s_Loaded;
    static inline std::size_t s_AsyncReadBytesPerFrame = 4 << 20;
};

}  // namespace Engine
