/*
 * Looks up a package's record in the store save file, derives the business id from it, and maps
 * the record to and from JSON.
 */
#include "shell/apps/StoreAppKeyInfo.h"

#include "platform/save/SaveSystem.h"

namespace Nimbo {

std::optional<StoreAppKeyInfo> StoreAppKeyInfo::Load(const std::string& packagePath) {
    auto& save = Platform::SaveSystem::Instance();
    // Checked first so that a package never saved gives nullopt and not a default record, which
    // would look like a free app.
    if (!save.KeyExists(packagePath, kSaveFile)) return std::nullopt;
    return save.Load<StoreAppKeyInfo>(packagePath, StoreAppKeyInfo{}, kSaveFile);
}

Platform::JavaString StoreAppKeyInfo::BusinessId() const {
    // With a price of 6, appId "A12" and languageType "zh" give "A12zh"; a price of 0 or below
    // gives null.
    if (storeAppPrice > 0) return appId + languageType;
    return std::nullopt;
}

void from_json(const nlohmann::json& json, StoreAppKeyInfo& info) {
    // Filled as a local and moved over at the end: value() throws on a field of the wrong type,
    // and info then keeps its old content.
    StoreAppKeyInfo read;
    read.timestamp = json.value("timestamp", read.timestamp);
    read.appId = json.value("appId", read.appId);
    read.languageType = json.value("languageType", read.languageType);
    read.appPackagePath = json.value("appPackagePath", read.appPackagePath);
    read.storeAppPrice = json.value("storeAppPrice", read.storeAppPrice);
    info = std::move(read);
}

void to_json(nlohmann::json& json, const StoreAppKeyInfo& info) {
    json = {{"timestamp", info.timestamp},
            {"appId", info.appId},
            {"languageType", info.languageType},
            {"appPackagePath", info.appPackagePath},
            {"storeAppPrice", info.storeAppPrice}};
}

}  // namespace Nimbo
