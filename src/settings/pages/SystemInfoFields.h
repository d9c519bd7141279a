#pragma once

#include <optional>
#include <string>

namespace Nimbo {

// The system information the Android side reports as one text, "|"
// between the device name, the serial number, the system version and the
// firmware version. An empty or missing text gives the fixed values of an
// unknown device; a text with fewer fields leaves the missing ones empty,
// and fields past the fourth are not shown.
struct SystemInfoFields {
    static constexpr const char* kPlaceholderName = "Quorvel Nimbo";
    static constexpr const char* kPlaceholderSN = "00000000000000000";
    static constexpr const char* kPlaceholderVersion = "1.1.3";

    std::string equipmentName;
    std::string sn;
    std::string osVersion;
    std::string fixedVersion;

    static SystemInfoFields FromText(const std::optional<std::string>& text);
};

}  // namespace Nimbo
