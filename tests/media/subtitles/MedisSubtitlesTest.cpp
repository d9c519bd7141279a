/*
 * Tests the way from subtitle text to the cue on screen. Static helpers turn SubRip or ASS text
 * into cues with an index, a start and an end in milliseconds and the text; the tests flatten each
 * cue to one string so that whole lists compare at once. A MedisSubtitles object holds the loaded
 * cues, the current index and a time offset. Moving the clock changes nothing by itself: the index
 * follows on the next UpdateSubtitles, so the tests set the position, update, then read. Further
 * tests cover rich text and whole files in several encodings.
 */
#include "media/subtitles/MedisSubtitles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/subtitles/SubtitleRichText.h"
#include "media/subtitles/TextDecoding.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::MedisSubtitles;
using Nimbo::Subtitle;

// A player whose position the test sets.
class SubtitlesClock : public Nimbo::IPlaybackPosition {
public:
    int64_t CurrentTimeMS() const override { return position; }
    int64_t position = 0;
};

// A cue as "index start-end text" for comparisons.
std::string CueText(const Subtitle& cue) {
    return std::to_string(cue.index) + " " + std::to_string(cue.timeStartMs) + "-" + std::to_string(cue.timeEndMs) +
           " " + cue.text;
}

std::vector<std::string> CueTexts(const std::vector<Subtitle>& cues) {
    std::vector<std::string> texts;
    for (const Subtitle& cue : cues) {
        texts.push_back(CueText(cue));
    }
    return texts;
}

// The loader has two ways of giving no cues: an error, or success with an empty optional when the
// text is not SubRip. This helper reports the first and turns both into an empty list, which the
// caller's comparison then catches.
std::vector<std::string> ReadSrt(std::string_view text) {
    auto cues = MedisSubtitles::Helper::LoadSubtitlesSRT(text);
    EXPECT_TRUE(cues.ok()) << cues.error();
    return cues.ok() && cues.value() ? CueTexts(*cues.value()) : std::vector<std::string>{};
}

std::vector<std::string> ReadAss(std::string_view text) {
    auto cues = MedisSubtitles::Helper::LoadSubtitlesAss(text);
    EXPECT_TRUE(cues.ok()) << cues.error();
    return cues.ok() && cues.value() ? CueTexts(*cues.value()) : std::vector<std::string>{};
}

// Indices count from 0 in reading order. The numbers written in the text are not used, so cues 7
// and 8 below become 0 and 1.
TEST(MedisSubtitlesSrt, ReadsCuesAndTheUnfinishedLastOne) {
    // No empty line follows the last cue; the end of the text closes it. A line break inside a cue
    // stays in its text.
    EXPECT_EQ(ReadSrt("1\n00:00:01,000 --> 00:00:02,500\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nA\nB"),
              (std::vector<std::string>{"0 1000-2500 Hello", "1 3000-4000 A\nB"}));
    // Any line break form, white space around the text, braces and the newline token.
    EXPECT_EQ(ReadSrt("\n  7\r\n00:00:01,000 --> 00:00:02,000\r\n{\\an8}Top\r\n\r\n8\n\r00:00:03,000 --> "
                      "00:00:04,000\rHello%1&0@2#4 666World\r\n\r\n  "),
              (std::vector<std::string>{"0 1000-2000 Top", "1 3000-4000 Hello\nWorld"}));
    // A brace without its closing one on the same line stays.
    EXPECT_EQ(ReadSrt("1\n00:00:01,000 --> 00:00:02,000\n{open\nclose}"),
              (std::vector<std::string>{"0 1000-2000 {open\nclose}"}));
}

TEST(MedisSubtitlesSrt, ExtraEmptyLinesBetweenCuesAreSkipped) {
    // An empty line ends a cue, and further ones do not open another, so the indices run 0, 1, 2
    // without a gap.
    EXPECT_EQ(ReadSrt("1\n00:00:01,000 --> 00:00:02,000\nOne\n\n\n2\n00:00:03,000 --> 00:00:04,000\nTwo\n\n\n\n"
                      "3\n00:00:05,000 --> 00:00:06,000\nThree\n"),
              (std::vector<std::string>{"0 1000-2000 One", "1 3000-4000 Two", "2 5000-6000 Three"}));
}

TEST(MedisSubtitlesSrt, TimesNeedFourWholeNumberParts) {
    // The parts are split at colons and the comma. With a dot instead of the comma there are three
    // parts, and the answer is 0 without an error. The last part is a whole number of
    // milliseconds, not a fraction: 1:2:3,4 is 3600000 + 120000 + 3000 + 4.
    const struct {
        const char* piece;
        int32_t ms;
    } cases[] = {
        {"00:01:02,003", 62003},  {"00:00:01.500", 0},  {"01:00:00,000", 3600000},
        {" 00:00:02,500 ", 2500}, {"1:2:3,4", 3723004}, {"00:00:01", 0},
    };
    for (const auto& c : cases) {
        const auto ms = MedisSubtitles::Helper::ParseSrtTime(c.piece);
        ASSERT_TRUE(ms.ok()) << c.piece;
        EXPECT_EQ(ms.value(), c.ms) << c.piece;
    }
    // With four parts present, each must be a number that fits: a letter, an empty part and a
    // value beyond 32 bits are errors, not 0.
    for (const char* bad : {"00:00:0x,000", "00::01,000", "00:00:01,99999999999"}) {
        EXPECT_FALSE(MedisSubtitles::Helper::ParseSrtTime(bad).ok()) << bad;
    }
    // A cue line whose time is not a number fails the whole load.
    const auto cues = MedisSubtitles::Helper::LoadSubtitlesSRT("1\n00:00:0x,000 --> 00:00:02,000\nHi\n");
    EXPECT_FALSE(cues.ok());
    // Not two pieces: the cue keeps 0 and 0.
    EXPECT_EQ(ReadSrt("1\n00:00:01,000 -> 00:00:02,000\nHi\n"), (std::vector<std::string>{"0 0-0 Hi"}));
}

TEST(MedisSubtitlesSrt, TwoLinesOrFewerAreNoSubRip) {
    const LogCapture log;
    for (const char* text : {"1\n00:00:01,000 --> 00:00:02,000", "  \n\n1\n", ""}) {
        const auto cues = MedisSubtitles::Helper::LoadSubtitlesSRT(text);
        ASSERT_TRUE(cues.ok());
        EXPECT_FALSE(cues.value().has_value()) << text;
    }
    // Three texts are refused but two lines are logged, so one of them is turned away silently.
    EXPECT_EQ(log.Count("MedisSubtitles: the SubRip format is not valid"), 2u);
}

// The format has ten fields with Text last, so a dialogue's text starts after the ninth comma and
// may contain commas itself, as in "there, friend".
constexpr const char* kAssHead = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                                 "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n";

TEST(MedisSubtitlesAss, ReadsDialoguesFromIndexTwo) {
    EXPECT_EQ(
        ReadAss(std::string(kAssHead) + "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\i1}Hi\\Nthere, friend\n"),
        (std::vector<std::string>{"2 1000-2000 Hi\nthere, friend\n"}));
    // Fractions are decimal here, unlike in SubRip: .03 is 30 ms and .5 is 500 ms, so 0:01:02.03
    // gives 62030. Each dialogue keeps its line break in the text; the last has none because the
    // input ends there.
    EXPECT_EQ(ReadAss(std::string(kAssHead) + "Dialogue: 0,0:00:01.50,0:01:02.03,Default,,0,0,0,,{\\k20}Ka{\\k30}ra\n"
                                              "Dialogue: 0,1:00:00.5,1:00:01.999,Default,,0,0,0,,Last"),
              (std::vector<std::string>{"2 1500-62030 Kara\n", "3 3600500-3601999 Last"}));
}

TEST(MedisSubtitlesAss, UnreadableTimesTakeThePreviousCuesTimes) {
    // Start and end fall back together. A has a readable end but gets 0-0, as no cue comes before
    // it, and C has a readable start but takes both times from B.
    EXPECT_EQ(ReadAss(std::string(kAssHead) + "Dialogue: 0,soon,0:00:02.00,Default,,0,0,0,,A\n"
                                              "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,,B\n"
                                              "Dialogue: 0,0:00:05.00,0:61:00.00,Default,,0,0,0,,C\n"),
              (std::vector<std::string>{"2 0-0 A\n", "3 3000-4000 B\n", "4 3000-4000 C\n"}));
    // Two parts are hours and minutes, so 0:02 is 120000 ms. Digits after the third decimal are
    // cut off, not rounded: 2.8709 gives 2870. Hours stop at 23 and minutes at 59.
    const struct {
        const char* field;
        std::optional<int32_t> ms;
    } cases[] = {
        {"0:00:01.00", 1000},       {" 0:00:01.5 ", 1500},       {"0:02", 120000},           {"0:00:02", 2000},
        {"0:00:02.8709", 2870},     {"0:00:02.87", 2870},        {"24:00:00", std::nullopt}, {"0:60:00", std::nullopt},
        {"0:00:01.", std::nullopt}, {"0:00:01.x", std::nullopt}, {"", std::nullopt},         {"1", std::nullopt},
        {"-0:00:01", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MedisSubtitles::Helper::ParseAssTime(c.field), c.ms) << c.field;
    }
}

TEST(MedisSubtitlesAss, ShortDialoguesHaveNoTextAndTooShortOnesFailTheLoad) {
    // Four fields are enough for the times, so the cue is kept with an empty text and without a
    // line break.
    EXPECT_EQ(ReadAss(std::string(kAssHead) + "Dialogue: 0,0:00:01.00,0:00:02.00,Default\n"
                                              "Dialogue: 0,0:00:03.00,0:00:04.00,Default,,0,0,0,\n"),
              (std::vector<std::string>{"2 1000-2000 ", "3 3000-4000 "}));
    // Here the end field is missing altogether. That fails the load, whereas a field that is
    // present but unreadable takes the previous times.
    const auto cues = MedisSubtitles::Helper::LoadSubtitlesAss(std::string(kAssHead) + "Dialogue: 0,0:00:01.00\n");
    EXPECT_FALSE(cues.ok());
    // Without dialogues: an empty list, not a failure.
    EXPECT_EQ(ReadAss(kAssHead), std::vector<std::string>{});
}

TEST(MedisSubtitles, LoadsReplaceTheCuesAndKeepTheOffset) {
    // The subtitles keep the clock's address, so the clock is declared first and outlives them.
    SubtitlesClock clock;
    MedisSubtitles subtitles(&clock);
    EXPECT_EQ(subtitles.Player(), &clock);
    const auto empty = subtitles.LoadSubtitlesSRT("");
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.value());

    // Offsets add up, 0.5 + 1.0 = 1.5 seconds. They are set before the load to show that loading
    // leaves them alone.
    subtitles.AddSubTitleTime(0.5f);
    subtitles.AddSubTitleTime(1.0f);
    ASSERT_TRUE(subtitles.LoadSubtitlesSRT("1\n00:00:10,000 --> 00:00:12,000\nLate\n").value());
    EXPECT_FLOAT_EQ(subtitles.SubTitleOffsetTime(), 1.5f);
    // With the offset, the cue from 10,000 ms shows when the player reaches 11,500 ms.
    const struct {
        int64_t position;
        int index;
    } steps[] = {{0, -1}, {1000, -1}, {11499, -1}, {11500, 0}, {13499, 0}, {13500, -1}};
    // The start counts as inside the cue and the end does not: 13500 - 1500 = 12000 is the end, so
    // the cue is already gone, while 13499 still shows it.
    for (const auto& step : steps) {
        clock.position = step.position;
        subtitles.UpdateSubtitles();
        EXPECT_EQ(subtitles.GetSubtitleIndex(), step.index) << step.position;
    }
    clock.position = 12000;
    subtitles.UpdateSubtitles();
    EXPECT_EQ(subtitles.GetSubtitleText(), "Late");
    ASSERT_TRUE(
        subtitles.LoadSubtitlesAss(std::string(kAssHead) + "Dialogue: 0,0:00:10.00,0:00:12.00,D,,0,0,0,,X\n").value());
    EXPECT_EQ(subtitles.GetSubtitleIndex(), -1) << "a load clears the current cue";
    EXPECT_EQ(subtitles.GetSubtitleText(), "");
    subtitles.ResetSubTitleTime();
    EXPECT_FLOAT_EQ(subtitles.SubTitleOffsetTime(), 0.0f);
    // A failed load leaves nothing loaded.
    EXPECT_FALSE(subtitles.LoadSubtitlesAss(std::string(kAssHead) + "Dialogue: 0\n").ok());
    // With the offset back at 0, this position lies inside the ASS cue loaded before, from 10000
    // to 12000. An index of -1 therefore shows that the failed load removed it.
    clock.position = 11000;
    subtitles.UpdateSubtitles();
    EXPECT_EQ(subtitles.GetSubtitleIndex(), -1);
}

TEST(MedisSubtitles, ACueChangePassesThroughOneUpdateWithoutACue) {
    SubtitlesClock clock;
    MedisSubtitles subtitles(&clock);
    ASSERT_TRUE(subtitles
                    .LoadSubtitlesSRT("1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:02,000 --> 00:00:03,000\nB\n\n"
                                      "3\n00:00:03,000 --> 00:00:04,000\nC\n\n4\n00:00:04,000 --> 00:00:05,000\nD\n")
                    .value());
    // When the position leaves the current cue, that update sets -1 and does not search further;
    // the next one finds the new cue. From -1 one update is enough, as in the step to 1200. Each
    // row starts from the state the row before it left, so their order matters.
    const struct {
        int64_t position;
        int index;
    } steps[] = {
        {1500, 0},  {2500, -1}, {2500, 1},   // the next cue shows on the update after
        {3500, -1}, {3500, 2},  {4500, -1},  // the change
        {4500, 3},  {5000, -1}, {5000, -1},  // the last cue, 3, goes to -1 at its end and stays
        {1200, 0},  {0, -1},                 // and back
    };
    for (const auto& step : steps) {
        clock.position = step.position;
        subtitles.UpdateSubtitles();
        EXPECT_EQ(subtitles.GetSubtitleIndex(), step.index) << step.position;
    }
}

TEST(MedisSubtitles, CueTextBecomesRichText) {
    EXPECT_EQ(Nimbo::SubtitleRichText::FromCueText("<font color=\"#ff0000\">red</font> and <u>under</u>"),
              "<color=\"#ff0000\">red</color> and under");
    // Nested tags go as well: the outer pair must not leave the inner one behind.
    EXPECT_EQ(Nimbo::SubtitleRichText::FromCueText("<u><u>x</u></u>"), "x");
}

// Subtitle files made once by outside tools (data/README.md).
TEST(MedisSubtitles, FilesWrittenByOtherToolsReadToTheSameCues) {
    // The data folder is found from this source file's own path, so the source tree must still be
    // there when the test runs.
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path() / "data";
    // The escapes spell out UTF-8 bytes, so the comparison does not depend on the encoding the
    // compiler assumes for the source.
    const std::vector<std::string> expected = {
        "0 1000-2500 Caf\xC3\xA9 au lait", "1 3000-4250 Two lines,\n\xE4\xBD\xA0\xE5\xA5\xBD", "2 62030-65000 The end"};
    const struct {
        const char* file;
        bool ass;
        std::vector<std::string> cues;
    } cases[] = {
        {"cues.srt", false, expected},
        {"cues-utf16le.srt", false, expected},
        {"cues-gb2312.srt", false, {"0 1000-2500 Cafe au lait", expected[1], expected[2]}},
        {"cues.ass", true, expected},
    };
    for (const auto& c : cases) {
        // The same UTF8 argument is passed for each file, the UTF-16 and GB2312 ones too, so the
        // reader has to tell those encodings from the bytes.
        const auto text = Nimbo::TextDecoding::ReadAllText((data / c.file).string(), Nimbo::TextEncoding::UTF8);
        ASSERT_TRUE(text.ok()) << text.error();
        std::vector<std::string> cues = c.ass ? ReadAss(text.value()) : ReadSrt(text.value());
        for (std::string& cue : cues) {
            if (c.ass) {  // the SSA reader keeps the dialogue's own line break and numbers from 2
                // If the text held nothing but line breaks, npos + 1 would wrap to 0 and the whole
                // string would be erased.
                cue.erase(cue.find_last_not_of("\r\n") + 1);
                // stoi stops at the first space, so it reads just the index: "2 1000-2500 ..."
                // becomes "0 1000-2500 ...", the form the SubRip reader gives.
                cue = std::to_string(std::stoi(cue) - 2) + cue.substr(cue.find(' '));
            }
        }
        EXPECT_EQ(cues, c.cues) << c.file;
    }
}

}  // namespace
}  // namespace NimboTest
