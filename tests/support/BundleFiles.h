#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetBundleFormat.h"

namespace NimboTest {

// A fresh folder of the test's own under the system's temporary folder,
// removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_Path; }
    // The path of a file inside it (not created).
    std::string File(std::string_view relative) const { return m_Path + "/" + std::string(relative); }

private:
    std::string m_Path;
};

// An asset stored as the compact text of its JSON.
Engine::AssetBundleFormat::Entry JsonAsset(std::string name, std::string type, const nlohmann::json& json);
// Writes the bytes, making the file's folders; fails the test when it cannot.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Writes a bundle file of the entries.
void WriteBundle(const std::string& path, const std::vector<Engine::AssetBundleFormat::Entry>& entries);
// Writes a manifest bundle whose asset "AssetBundleManifest" lists the
// dependencies ({"a.assetbundle": ["b.assetbundle"]}).
void WriteManifest(const std::string& path, const nlohmann::json& dependencies);

// The app package folder the build makes (with the built sample bundles).
std::string PackageDir();

}  // namespace NimboTest
