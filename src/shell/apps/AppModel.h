#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Nimbo {

// One installed app as the Android side reports it. The fields, in this
// order, are the keys of its JSON form. appFamily 1 is an XR app (started by
// the Android side), −1 a built-in entry of the shell (packageName then names
// a feature command), any other value a phone app shown as a 2D window. A
// record made without JSON has empty texts and zero numbers.
struct AppModel {
    static constexpr std::int32_t kXRFamily = 1;
    static constexpr std::int32_t kBuiltInFamily = -1;

    std::string packageName;  // the identity of the app in every list, compared exactly
    std::string appName;
    std::string iconUri;
    std::int32_t iconHeight = 0;
    std::int32_t iconWidth = 0;
    std::int32_t appFamily = 0;
    std::int64_t firstInstallTime = 0;
    std::int64_t lastUpdateTime = 0;
    std::int64_t versionCode = 0;

    bool operator==(const AppModel&) const = default;
};

// The lists of installed apps hold shared records: an event that hands on a
// record hands on the one in the lists.
using AppList = std::vector<std::shared_ptr<AppModel>>;

// A key that is missing or null takes the field's default; a key of another
// JSON type, or a number out of the field's range, throws
// nlohmann::json::exception naming the key. Other keys are ignored.
void from_json(const nlohmann::json& json, AppModel& model);
void to_json(nlohmann::json& json, const AppModel& model);

}  // namespace Nimbo
