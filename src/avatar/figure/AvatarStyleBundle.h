#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Prefab;
}  // namespace Engine

namespace Nimbo {

struct StylesItem;

// A style's downloaded bundle as the figure takes it. The bundle's bytes
// come from the cloud: when the style names an MD5 (FileMd5), bytes that
// do not match it are refused before anything opens them. Stateless; main
// thread only.
class AvatarStyleBundle {
public:
    AvatarStyleBundle() = delete;

    // True when the style names no MD5 or the bytes match it (in either
    // letter case); otherwise false, after an error line of `cls` and
    // `func` naming the style.
    static bool Verified(std::string_view data, const StylesItem& style, std::string_view cls, std::string_view func);
    // Opens the bytes as a bundle, loads the model asset of that name and
    // lets the bundle go at once, keeping the asset. Null when the bundle
    // does not open or has no such model.
    static std::shared_ptr<Engine::Prefab> LoadModel(const std::string& data, const std::string& assetName);
};

}  // namespace Nimbo
