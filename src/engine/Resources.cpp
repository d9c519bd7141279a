#include "engine/Resources.h"

#include <unordered_map>

namespace Engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Asset>>& BuiltIn() {
    static std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    return assets;
}

}  // namespace

void Resources::Add(const std::string& name, std::shared_ptr<Asset> asset) { BuiltIn()[name] = std::move(asset); }

std::shared_ptr<Asset> Resources::Find(const std::string& name) {
    auto found = BuiltIn().find(name);
    return found == BuiltIn().end() ? nullptr : found->second;
}

void Resources::UnloadUnusedAssets() {
    // Loaded assets are not tracked yet; the request is counted so that the
    // order of release against the pause notice can be observed.
    ++s_UnloadRequests;
}

void Resources::Reset() {
    s_UnloadRequests = 0;
    BuiltIn().clear();
}

}  // namespace Engine
