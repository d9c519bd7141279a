#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleFormat.h"

#include "support/TempFolder.h"

namespace NimboTest {

// An asset stored as the compact text of its JSON.
Engine::AssetBundleFormat::Entry JsonAsset(std::string name, std::string type, const nlohmann::json& json);
// Writes the bytes, making the file's folders; fails the test when it cannot.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Writes a bundle file of the entries.
void WriteBundle(const std::string& path, const std::vector<Engine::AssetBundleFormat::Entry>& entries);
// Writes a manifest bundle whose asset "AssetBundleManifest" lists the
// dependencies ({"a.assetbundle": ["b.assetbundle"]}).
void WriteManifest(const std::string& path, const nlohmann::json& dependencies);

// The tests' package folder the build makes: the app package with the
// sample bundles of tests/bundles built in.
std::string PackageDir();

}  // namespace NimboTest
