// The texts and lists the app details page draws from a store record.
#include "store/details/AppDetailsText.h"

#include <gtest/gtest.h>

namespace NimboTest {
namespace {

using Nimbo::AppDetailsText;
using Nimbo::PreviewItem;

TEST(AppDetailsTextTest, TimeTextHasUnpaddedMinutesAndTwoDigitSeconds) {
    struct Case {
        double current, duration;
        const char* text;
        float progress;
    };
    const Case cases[] = {
        {0, 0, "0:00/0:00", 0},  // no duration yet: the slider stays at 0
        {9000, 61000, "0:09/1:01", 9000.0f / 61000},
        {65999.9, 600000, "1:05/10:00", 65999.9f / 600000},  // cut to whole seconds, not rounded
        {3600000, 7260000, "60:00/121:00", 3600000.0f / 7260000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDetailsText::TimeText(c.current, c.duration), c.text) << c.current << "/" << c.duration;
        EXPECT_FLOAT_EQ(AppDetailsText::Progress(c.current, c.duration), c.progress);
    }
}

TEST(AppDetailsTextTest, DatesInEnglishAndOtherwise) {
    const std::int64_t march5th2021 = 1614945600000;  // 2021-03-05 12:00 UTC, in milliseconds
    EXPECT_EQ(AppDetailsText::DateText(march5th2021, 1), "Mar 05,2021");
    EXPECT_EQ(AppDetailsText::DateText(march5th2021, 0), "2021.03.05");
    EXPECT_EQ(AppDetailsText::DateText(march5th2021, 2), "2021.03.05");
}

TEST(AppDetailsTextTest, ListsBecomeLinesAndTags) {
    EXPECT_EQ(AppDetailsText::Lines("Android,Nimbo XR"), "Android\r\nNimbo XR");
    EXPECT_EQ(AppDetailsText::Lines("Android"), "Android");
    EXPECT_EQ(AppDetailsText::Tags("puzzle,space,calm"), (std::vector<std::string>{"puzzle", "space", "calm"}));
    EXPECT_TRUE(AppDetailsText::Tags("").empty());
    EXPECT_TRUE(AppDetailsText::Tags("  ").empty());
    EXPECT_EQ(AppDetailsText::NoBreakBlanks("a b\tc"), "a\u00a0b\tc");
}

TEST(AppDetailsTextTest, BannerIsTheFirstPresentPictureAndPreviewsListVideosFirst) {
    VadevFramework::NetworkModule::AppData app;
    app.appIconOssUrl = "icon.png";
    EXPECT_EQ(AppDetailsText::BannerUrl(app), "icon.png");
    app.appOptionalList.push_back({"o.png", "optional.png", ""});
    EXPECT_EQ(AppDetailsText::BannerUrl(app), "optional.png");
    app.headFigureOssUrl = "head.png";
    EXPECT_EQ(AppDetailsText::BannerUrl(app), "head.png");

    app.posterOssUrl = "poster.jpg";
    app.appPreviewImgList = {{"a.png", "http://a.png"}};
    app.appVideoList = {{"v.mp4", "http://v.mp4"}};
    EXPECT_EQ(AppDetailsText::PreviewItems(app), (std::vector<PreviewItem>{{"v.mp4", "poster.jpg", "http://v.mp4"},
                                                                           {"a.png", "http://a.png", "http://a.png"}}));
}

}  // namespace
}  // namespace NimboTest
