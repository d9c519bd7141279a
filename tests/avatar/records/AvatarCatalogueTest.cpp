/*
 * Reads a sample catalogue reply and checks that its elements come out in index order, then that a
 * broken rule makes the load fail with an exact reason. Each case bends one spot in the parsed
 * JSON and reads the result as text again, so the reason can be traced to that one change.
 */
#include "avatar/records/AvatarCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "avatar/support/AvatarCatalogueJson.h"

namespace {

using Nimbo::AvatarCatalogue;

TEST(AvatarCatalogue, TheSampleReadsWithItsTwelveElementsInIndexOrder) {
    // The sample goes through its text form, so parsing is tested along with the rules.
    auto read = AvatarCatalogue::Read(NimboTest::AvatarCatalogueJson().dump());
    ASSERT_TRUE(read.ok()) << read.error();
    const auto elements = AvatarCatalogue::InIndexOrder(*read.value()->Data->Element);
    // eye, nose, mouth, face shape, ear, eyebrow, hair, beard, glasses, upper clothes, pants, shoes
    const int ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // An empty slot ends the test here, before its id is read on the next line.
        ASSERT_TRUE(elements[i]);
        EXPECT_EQ(elements[i]->Id, ids[i]) << i;
    }
}

TEST(AvatarCatalogue, ABrokenInvariantIsAFailedLoadNamingIt) {
    using Bend = std::function<void(nlohmann::json&)>;
    struct Case {
        const char* what;
        Bend bend;
        const char* reason;  // empty: loads
    };
    // Reasons name the first thing found. Without the clothes record it is the glasses, ninth in
    // index order and the first of the clothes. Giving the pants the id 7 clashes with the hair,
    // which already has it. A reply without Data still loads.
    const Case cases[] = {
        {"no Data", [](nlohmann::json& j) { j.erase("Data"); }, ""},
        {"no element record", [](nlohmann::json& j) { j["Data"].erase("element"); },
         "the catalogue has no element record"},
        {"a missing element", [](nlohmann::json& j) { j["Data"]["element"]["headElements"].erase("earElement"); },
         "the catalogue lacks its earElement"},
        {"a null element", [](nlohmann::json& j) { j["Data"]["element"]["clothesElements"]["shoesElement"] = nullptr; },
         "the catalogue lacks its shoesElement"},
        {"no clothes", [](nlohmann::json& j) { j["Data"]["element"].erase("clothesElements"); },
         "the catalogue lacks its glassElement"},
        {"an element id twice",
         [](nlohmann::json& j) { j["Data"]["element"]["clothesElements"]["pantsElement"]["id"] = 7; },
         "the catalogue has element 7 twice"},
        {"a style id in two elements",
         [](nlohmann::json& j) { j["Data"]["element"]["headElements"]["noseElement"]["styles"][1]["id"] = 101; },
         "the catalogue has style 101 twice"},
        {"a colour id in two elements",
         [](nlohmann::json& j) { j["Data"]["element"]["clothesElements"]["shoesElement"]["colors"][0]["id"] = 7001; },
         "the catalogue has colour 7001 twice"},
        {"a null style",
         [](nlohmann::json& j) { j["Data"]["element"]["headElements"]["eyeElement"]["styles"][0] = nullptr; },
         "the catalogue has a null style in element 1"},
        {"a null colour",
         [](nlohmann::json& j) { j["Data"]["element"]["headElements"]["hairElement"]["colors"].push_back(nullptr); },
         "the catalogue has a null colour in element 7"},
        {"a reply that does not read", [](nlohmann::json& j) { j["Data"]["element"] = 3; },
         "Data: element: not an object"},
    };
    for (const Case& c : cases) {
        // A newly built sample for each case keeps one case's change out of the next.
        nlohmann::json reply = NimboTest::AvatarCatalogueJson();
        c.bend(reply);
        const auto read = AvatarCatalogue::Read(reply.dump());
        // An empty reason stands for a load that must succeed; otherwise the assertion below has
        // to hold before error() is asked for.
        if (*c.reason == '\0') {
            EXPECT_TRUE(read.ok()) << c.what;
        } else {
            ASSERT_FALSE(read.ok()) << c.what;
            EXPECT_EQ(read.error(), c.reason) << c.what;
        }
    }
}

}  // namespace
