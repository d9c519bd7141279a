/*
 * Feeds lines of words to ParsePhoneChange and checks both outcomes. An accepted line gives a
 * callable change, which is applied to a newly built AndroidDevice and read back as text. A
 * refused line gives an empty result and an error text that lists the accepted forms.
 */
#include "PhoneLine.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace NimboHost {
namespace {

TEST(PhoneLine, EachSettingChangesItsPartOfThePhone) {
    struct Case {
        const char* words;
        // Each reader turns its part of the device into text, so flags and set membership compare
        // like strings: a permission that is not in the set counts 0 and reads "0".
        std::string (*read)(const Platform::AndroidDevice&);
        const char* expected;
    };
    const Case cases[] = {
        {"manufacturer samsung", [](const Platform::AndroidDevice& d) { return d.manufacturer; }, "samsung"},
        {"systemInfo A|B|C", [](const Platform::AndroidDevice& d) { return d.systemInfo; }, "A|B|C"},
        {"systemInfo", [](const Platform::AndroidDevice& d) { return d.systemInfo; }, ""},
        {"orientation LANDSPACE", [](const Platform::AndroidDevice& d) { return d.orientation; }, "LANDSPACE"},
        {"audioInstruct off",
         [](const Platform::AndroidDevice& d) { return std::string(d.audioInstructOn ? "on" : "off"); }, "off"},
        {"permission AUDIO_RECORD denied",
         [](const Platform::AndroidDevice& d) { return std::to_string(d.grantedPermissions.count("AUDIO_RECORD")); },
         "0"},
        {"permission CAMERA granted",
         [](const Platform::AndroidDevice& d) { return std::to_string(d.grantedPermissions.count("CAMERA")); }, "1"},
        {"permissionRequests denied",
         [](const Platform::AndroidDevice& d) { return std::string(d.grantsPermissionRequests ? "yes" : "no"); }, "no"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto change = ParsePhoneChange(c.words, error);
        ASSERT_TRUE(change) << c.words << ": " << error;
        // A new device for each case, so that no case passes on what an earlier one set.
        Platform::AndroidDevice device;
        (*change)(device);
        EXPECT_EQ(c.read(device), c.expected) << c.words;
    }
}

TEST(PhoneLine, OtherWordsAreRefusedWithTheForms) {
    // A bare "manufacturer" is refused here, while the bare "systemInfo" above is accepted and
    // sets an empty text.
    for (const char* words : {"", "battery 50", "manufacturer", "orientation THREEDOF", "audioInstruct yes",
                              "permission AUDIO_RECORD", "permissionRequests maybe"}) {
        std::string error;
        EXPECT_FALSE(ParsePhoneChange(words, error)) << words;
        EXPECT_NE(error.find("phone manufacturer TEXT"), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace NimboHost
