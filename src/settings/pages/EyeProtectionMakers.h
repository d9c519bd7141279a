#pragma once

#include <string>

namespace Nimbo {

// The phone makers whose phones filter blue light themselves, so that the
// settings hide their own eye-protection row: a JSON list of texts in the
// shipped resource "EyeProtectionMakers", read once. A name matches
// exactly, letter case included. A missing or unreadable list hides the
// row on no phone, with a log line. Main thread only.
class EyeProtectionMakers {
public:
    static constexpr const char* kResource = "EyeProtectionMakers";

    EyeProtectionMakers() = delete;

    static bool HideEyeProtection(const std::string& manufacturer);
    // Reads the list again at the next use (tests).
    static void Forget();
};

}  // namespace Nimbo
