/*
 * Builds asset bundle files for tests in layers: JSON text becomes an entry, entries become the
 * bytes of a bundle, and WriteFile puts them on disk.
 */
#include "support/BundleFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace NimboTest {

Engine::AssetBundleFormat::Entry JsonAsset(std::string name, std::string type, const nlohmann::json& json) {
    std::string text = json.dump();
    return {std::move(name), std::move(type), std::vector<std::uint8_t>(text.begin(), text.end())};
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A fatal assertion leaves only this function; the caller runs on, with the test marked as
    // failed.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

void WriteBundle(const std::string& path, const std::vector<Engine::AssetBundleFormat::Entry>& entries) {
    auto bytes = Engine::AssetBundleFormat::Write(entries);
    // Must precede value(), which is meaningful only for a successful write.
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    WriteFile(path, bytes.value());
}

void WriteManifest(const std::string& path, const nlohmann::json& dependencies) {
    // The dependency map is nested under the key "bundles" in the bundle's only asset.
    WriteBundle(path, {JsonAsset("AssetBundleManifest", "AssetBundleManifest", {{"bundles", dependencies}})});
}

std::string PackageDir() { return NIMBO_TEST_PACKAGE_DIR; }

}  // namespace NimboTest
