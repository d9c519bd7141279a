/*
 * Checks how the JSON answers of the Java side become lists of videos, photos and dates. An answer
 * that is not an array gives an empty list and one log line, while inside an array only the unfit
 * elements and members are passed over.
 */
#include "media/catalogue/CatalogueRecords.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace Nimbo {
namespace {

TEST(CatalogueRecords, AnAnswerThatIsNoJsonArrayIsAnEmptyListWithALogLine) {
    // No answer at all, an empty text, an array cut short, then valid JSON of other kinds; the
    // last is a string that merely contains "[]".
    const Platform::JavaString answers[] = {std::nullopt, "", "[{\"uri\":", "{}", "3", "null", "\"[]\""};
    for (const auto& answer : answers) {
        NimboTest::LogCapture log;
        EXPECT_TRUE(ReadVideos(answer, "getAllVideosList").empty()) << answer.value_or("(null)");
        EXPECT_TRUE(ReadPhotos(answer, "getDCIMPhotosListAtDate").empty());
        EXPECT_TRUE(ReadDates(answer, "getPhotosDateList").empty());
        // Each log line carries the name given to the reader, so every call can be counted by
        // itself.
        EXPECT_EQ(log.Count("Cls:FileManager Func:getAllVideosList"), 1u) << answer.value_or("(null)");
        EXPECT_EQ(log.Count("Cls:FileManager Func:getPhotosDateList"), 1u);
    }
}

TEST(CatalogueRecords, MembersAreReadByNameAndOnlyAsStrings) {
    auto videos =
        ReadVideos(R"([{"uri":"u","name":"n","time":12,"path":"/p","extra":"x"}, 5, {}])", "getAllVideosList");
    // The 5 is no object and is dropped; the empty object stays as a record with its members
    // unset.
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].uri, "u");
    EXPECT_EQ(videos[0].name, "n");
    EXPECT_EQ(videos[0].path, "/p");
    EXPECT_FALSE(videos[0].time);  // a number, not a string
    EXPECT_FALSE(videos[1].uri);
    auto photos = ReadPhotos(R"([{"filePath":"/a.jpg","width":"4","height":null}])", "getLocalPhotosListAtDate");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].filePath, "/a.jpg");
    EXPECT_EQ(photos[0].width, "4");
    EXPECT_FALSE(photos[0].height);
    // The number is skipped and the dates keep their order.
    EXPECT_EQ(ReadDates(R"(["2023-01-05", 7, "2022-12-31"])", "getPhotosDateList"),
              (std::vector<std::string>{"2023-01-05", "2022-12-31"}));
}

}  // namespace
}  // namespace Nimbo
