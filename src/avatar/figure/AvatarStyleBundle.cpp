/*
 * Checks a downloaded bundle's bytes against the style's MD5 and turns bytes into a model asset.
 * The two steps are independent: loading does no check of its own, so a caller has to run the
 * check first and stop when it fails.
 */
#include "avatar/figure/AvatarStyleBundle.h"

#include <cstdint>
#include <vector>

#include "avatar/records/AvatarRecords.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "framework/util/MD5.h"
#include "framework/util/UniError.h"

namespace Nimbo {

bool AvatarStyleBundle::Verified(std::string_view data, const StylesItem& style, std::string_view cls,
                                 std::string_view func) {
    if (style.FileMd5.empty()) return true;
    std::string expected = style.FileMd5;
    // The comparison below is exact, so the letters A to F are lowered first: "9AF0" becomes
    // "9af0".
    for (char& c : expected)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (VadevFramework::MD5::Get(data) == expected) return true;
    VadevFramework::UniError::Log(cls, func, {{"StyleId", std::to_string(style.Id)}},
                                  "the downloaded file does not match its MD5");
    return false;
}

std::shared_ptr<Engine::Prefab> AvatarStyleBundle::LoadModel(const std::string& data, const std::string& assetName) {
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(data.begin(), data.end()));
    if (!bundle) return nullptr;
    auto model = bundle->LoadAsset<Engine::Prefab>(assetName);
    // False frees the bundle but leaves the loaded model usable; true would destroy the asset
    // about to be returned.
    bundle->Unload(false);
    return model;
}

}  // namespace Nimbo
