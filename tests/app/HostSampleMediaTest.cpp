/*
 * Checks that the sample media are asked for only by the option, are copied with dates taken from
 * their file names, and are not copied a second time.
 */
#include "HostSampleMedia.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "HostOptions.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

// Gives the modification time in whole seconds since the epoch, or -1 when stat fails, so a
// missing file cannot match an expected date.
std::int64_t Modified(const std::filesystem::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_mtime) : -1;
}

TEST(HostSampleMedia, CopiesTheSamplesDatedByTheirNamesOnceAndOnlyOnOption) {
    std::string error;
    EXPECT_TRUE(ParseHostOptions({"--sample-media"}, error)->sampleMedia);
    EXPECT_FALSE(ParseHostOptions({}, error)->sampleMedia);

    NimboTest::TempFolder root;
    // The root starts empty, so the first copy must report a count above 0.
    EXPECT_GT(CopySampleMedia(root.path().string()), 0);
    const auto video = root.path() / "Movies/VID_20230105_fractal.mp4";
    const auto photo = root.path() / "DCIM/Camera/IMG_20221231_1.jpg";
    ASSERT_TRUE(std::filesystem::is_regular_file(video));
    EXPECT_FALSE(std::filesystem::exists(root.path() / "README.md"));
    EXPECT_EQ(Modified(video), 1672876800 + 12 * 3600);   // 2023-01-05 12:00 UTC
    EXPECT_EQ(Modified(photo), 1672444800 + 12 * 3600);   // 2022-12-31 12:00 UTC
    EXPECT_EQ(CopySampleMedia(root.path().string()), 0);  // what is there stays
}

}  // namespace
}  // namespace NimboHost
