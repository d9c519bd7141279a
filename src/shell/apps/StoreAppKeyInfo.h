#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/java/JavaValue.h"

namespace Nimbo {

// What the shell keeps of a paid store app, saved in "LocalStoreInfo.es3"
// under the app's package name (appPackagePath) by the tip manager. Plain
// record; the fields are the keys of its JSON form, a missing one taking
// its default.
struct StoreAppKeyInfo {
    static constexpr const char* kSaveFile = "LocalStoreInfo.es3";

    std::int64_t timestamp = 0;  // of the store reply it came from
    std::string appId;
    std::string languageType;
    std::string appPackagePath;
    double storeAppPrice = 0;

    bool operator==(const StoreAppKeyInfo&) const = default;

    // The saved record of a package, or nothing.
    static std::optional<StoreAppKeyInfo> Load(const std::string& packagePath);
    // The business id handed to the Android side with the XR app: appId
    // followed by languageType for a paid app, null for a free one.
    Platform::JavaString BusinessId() const;
};

void from_json(const nlohmann::json& json, StoreAppKeyInfo& info);
void to_json(nlohmann::json& json, const StoreAppKeyInfo& info);

}  // namespace Nimbo
