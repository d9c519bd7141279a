/*
 * Checks how the width and height texts of a photo record become the flat screen's size: Of turns
 * them into a ratio, and FlatSize fits that ratio into 1920 by 1080.
 */
#include "media/photos/PhotoProportion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::PhotoProportion;
using VadevFramework::Photo;

Photo SizedPhoto(std::optional<std::string> width, std::optional<std::string> height) {
    Photo photo;
    photo.filePath = "/sdcard/DCIM/a.jpg";
    photo.width = std::move(width);
    photo.height = std::move(height);
    return photo;
}

TEST(PhotoProportion, TheFlatScreenKeepsTheProportionsWithin1920By1080) {
    struct Case {
        const char* width;
        const char* height;
        float screenWidth, screenHeight;
    };
    // A ratio above 16:9 fills the width: 4000 / 1000 is 4, and 1920 / 4 is 480. A lower one fills
    // the height: 3000 / 4000 is 0.75, and 1080 * 0.75 is 810.
    const Case cases[] = {
        {"4000", "3000", 1440, 1080},
        {"4000", "1000", 1920, 480},
        {"1920", "1080", 1920, 1080},
        {"3000", "4000", 810, 1080},
    };
    for (const Case& c : cases) {
        const glm::vec2 size = PhotoProportion::FlatSize(PhotoProportion::Of(SizedPhoto(c.width, c.height)));
        EXPECT_NEAR(size.x, c.screenWidth, 0.01f) << c.width << " x " << c.height;
        EXPECT_NEAR(size.y, c.screenHeight, 0.01f) << c.width << " x " << c.height;
    }
}

TEST(PhotoProportion, ASizeThatGivesNoProportionFallsBackTo16By9WithALogLine) {
    const std::optional<std::string> none;
    // Number parsers commonly accept the start of "4000x" as well as "nan" and "inf", so a
    // successful parse alone is not enough.
    const std::pair<std::optional<std::string>, std::optional<std::string>> sizes[] = {
        {"4000", "0"},  {"0", "3000"},  {"4000", "abc"},   {"4000x", "3000"}, {"", "3000"},
        {none, "3000"}, {"4000", none}, {"-4000", "3000"}, {"nan", "1"},      {"inf", "1"},
    };
    for (const auto& [width, height] : sizes) {
        // A new capture for each pair, so one pair's log line cannot satisfy the next.
        LogCapture log;
        const float r = PhotoProportion::Of(SizedPhoto(width, height));
        EXPECT_EQ(r, PhotoProportion::kFallback) << width.value_or("<none>") << " x " << height.value_or("<none>");
        EXPECT_TRUE(log.Contains("16:9 is taken"));
        const glm::vec2 size = PhotoProportion::FlatSize(r);
        EXPECT_NEAR(size.x, 1920, 0.01f);
        EXPECT_NEAR(size.y, 1080, 0.01f);
    }
}

}  // namespace
}  // namespace NimboTest
