/*
 * Reads subtitle text into cues and looks up the line for a playing position. A block whose time
 * does not read is left out without stopping the ones after it.
 */
#include "settings/guidescreens/SrtCues.h"

#include <gtest/gtest.h>

#include <string>

namespace Nimbo {
namespace {

TEST(SrtCues, ReadsTheCuesAndSkipsABlockWhoseTimeDoesNotRead) {
    // Mixes a byte order mark, both kinds of line ending and a last cue without a line break at
    // its end.
    const std::string text = "\xEF\xBB\xBF"
                             "1\r\n00:00:00,000 --> 00:00:01,500\r\nFirst\r\nline two\r\n\r\n"
                             "2\n00:00:02.000 --> later\nBroken\n\n"
                             "3\n00:01:02,250 --> 01:00:00,000\nLast";
    const std::vector<SrtCue> cues = ReadSrtCues(text);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].text, "First\nline two");
    // 1 min 2.25 s is 60000 + 2250 ms.
    EXPECT_EQ(cues[1].startMs, 62250);
    EXPECT_EQ(cues[1].endMs, 3600000);
    struct Case {
        std::int64_t positionMs;
        std::string shown;
    };
    // The end is exclusive: 1499 still shows the first cue, 1500 does not.
    for (const Case& c :
         {Case{0, "First\nline two"}, Case{1499, "First\nline two"}, Case{1500, ""}, Case{62250, "Last"}, Case{-5, ""}})
        EXPECT_EQ(SrtCueAt(cues, c.positionMs), c.shown) << c.positionMs;
    EXPECT_TRUE(ReadSrtCues("").empty());
    EXPECT_TRUE(ReadSrtCues("1\n00:00:01 --> 00:00:02\nno milliseconds\n").empty());
}

}  // namespace
}  // namespace Nimbo
