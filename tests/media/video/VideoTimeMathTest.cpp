/*
 * Table-driven checks of the arithmetic behind a video player: time text, seek fractions, touch
 * speed, offset text and the size of a flat screen. Times go in as whole milliseconds, and seek
 * answers come back as fractions of the duration from 0 to 1, with -1 for no seek. The screen
 * cases share a 1920x1080 frame, which also stands in for a video size that is not usable.
 */
#include "media/video/VideoTimeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "media/video/FlatScreenSize.h"

namespace NimboTest {
namespace {

using Nimbo::FlatScreenSize;
using Nimbo::VideoTimeMath;

TEST(VideoTimeMath, TimeTextKeepsMinutesUnwrappedAndSecondsTwoDigits) {
    struct Case {
        std::int64_t position, duration;
        const char* text;
    };
    // Minutes are never carried into hours: 3'725'000 ms is 3725 s, which is 62 minutes and 5
    // seconds, so the text is 62:05 and not 1:02:05.
    const Case cases[] = {
        {125'000, 3'725'000, "2:05/62:05"},
        {125'999, 3'725'999, "2:05/62:05"},  // truncated, not rounded
        {0, 0, "0:00/0:00"},
        {5'700'000, 5'700'000, "95:00/95:00"},
        {59'000, 60'000, "0:59/1:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoTimeMath::TimeText(c.position, c.duration), c.text) << c.position << "/" << c.duration;
}

// A negative answer is "do not seek": the duration is not known yet.
TEST(VideoTimeMath, SeekFractionsOfTheVoiceWords) {
    struct Case {
        std::int64_t position, duration;
        float forward, rewind;
    };
    // Both jumps are 20 seconds, taken after position and duration are cut to whole seconds. For
    // 30'500 of 100'000 that gives (30 + 20) / 100 = 0.5 and (30 - 20) / 100 = 0.1. A duration of
    // 999 ms cuts to 0 seconds, so it counts as unknown and cannot become a divisor.
    const Case cases[] = {
        {15'000, 3'600'000, 35.0f / 3600, 0},  // rewind near the start goes to 0
        {50'000, 60'000, 1, 30.0f / 60},       // forward past the end goes to the end
        {10'000, 60'000, 0.5f, 0},             // a fraction, not an integer quotient
        {30'500, 100'000, 0.5f, 0.1f},         // whole seconds on both sides
        {25'000, 0, -1, -1},                   // duration not known: nothing
        {25'000, 999, -1, -1},
        {0, 1'000, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VideoTimeMath::FastForwardFraction(c.position, c.duration), c.forward)
            << c.position << " of " << c.duration;
        EXPECT_FLOAT_EQ(VideoTimeMath::RewindFraction(c.position, c.duration), c.rewind)
            << c.position << " of " << c.duration;
    }
}

TEST(VideoTimeMath, TouchSpeedIsAboutSeventyMillisecondsPerUnit) {
    struct Case {
        std::int64_t duration;
        float speed;
    };
    // The speed is 0.007 divided by the number of whole ten-second blocks, with at least one
    // block. 19'999 ms still has one block, 60'000 has 6 and 3'725'000 has 372. Speed times
    // duration is then 70 ms at 60'000, and less below 10 seconds, where the divisor stays at 1.
    const Case cases[] = {
        {0, 0.007f},      {9'999, 0.007f},      {10'000, 0.007f},
        {19'999, 0.007f}, {60'000, 0.007f / 6}, {3'725'000, 0.007f / 372},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(VideoTimeMath::TouchSpeed(c.duration), c.speed) << c.duration;
}

TEST(VideoTimeMath, OffsetTextSignsAndOneDecimal) {
    struct Case {
        float offset;
        bool reset;
        const char* text;
    };
    // Zero takes no sign, and the reset flag alone decides between "0.0s" and "0s".
    const Case cases[] = {
        {1.0f, false, "+1.0s"}, {0.5f, false, "+0.5s"}, {-1.0f, false, "-1.0s"},
        {0.0f, false, "0.0s"},  {0.0f, true, "0s"},     {12.5f, false, "+12.5s"},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoTimeMath::OffsetText(c.offset, c.reset), c.text) << c.offset;
}

TEST(FlatScreenSize, OriKeepsProportionsAndSixteenNineFills) {
    struct Case {
        glm::vec2 video;
        bool ori;
        glm::vec2 screen;
    };
    // With ori set, the video is scaled up or down until one side meets the frame: 640x480 grows
    // by 1080 / 480 = 2.25 to 1440x1080. Without it the proportions are ignored.
    const Case cases[] = {
        {{2390, 1000}, true, {1920, 1000 * 1920.0f / 2390}},  // 2.39:1 fills the width, about 803 high
        {{1440, 1080}, true, {1440, 1080}},                   // 4:3 fills the height
        {{640, 480}, true, {1440, 1080}},
        {{3840, 2160}, true, {1920, 1080}},
        {{2390, 1000}, false, {1920, 1080}},
        {{640, 480}, false, {1920, 1080}},
    };
    for (const Case& c : cases) {
        const glm::vec2 screen = FlatScreenSize::Of(c.video, c.ori);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.video.x << "x" << c.video.y << " ori " << c.ori;
        EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.video.x << "x" << c.video.y << " ori " << c.ori;
    }
    EXPECT_NEAR(FlatScreenSize::Of({2390, 1000}, true).y, 803, 1);
}

TEST(FlatScreenSize, AnUnknownOrZeroReportedSizeIsTakenAsFullHd) {
    struct Case {
        bool known;
        glm::vec2 reported;
        glm::vec2 size;
    };
    // One zero side is enough to reject the whole reported size; the good side is not kept.
    const Case cases[] = {
        {true, {640, 480}, {640, 480}}, {false, {640, 480}, {1920, 1080}}, {true, {0, 0}, {1920, 1080}},
        {true, {640, 0}, {1920, 1080}}, {true, {0, 480}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        const glm::vec2 size = FlatScreenSize::VideoSizeOrFill(c.known, c.reported);
        EXPECT_EQ(size, c.size) << c.known << " " << c.reported.x << "x" << c.reported.y;
        // The chosen size is passed on to Of because a side of zero would leave the proportions
        // without a finite value.
        const glm::vec2 screen = FlatScreenSize::Of(size, true);
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    }
}

}  // namespace
}  // namespace NimboTest
