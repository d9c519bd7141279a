/*
 * Checks how a folder's path is split into the four slots of the path bar and its arrows. Up to
 * two levels below the root the bar starts with the device's name; from three levels on it starts
 * with dots and the last two folders.
 */
#include "media/filemanager/FilePathBar.h"

#include <gtest/gtest.h>

namespace NimboTest {
namespace {

constexpr const char* kRoot = "/storage/emulated/0";

TEST(FilePathBar, NamesTheDeviceAndEachFolderBelowThreeLevels) {
    const Nimbo::PathBar bar = Nimbo::MakePathBar("/storage/emulated/0/DCIM/Camera", kRoot, "Local device");
    // A slot can be unset or set with an empty text; here the unused fourth slot is set and empty.
    ASSERT_TRUE(bar.slots[0] && bar.slots[1] && bar.slots[2] && bar.slots[3]);
    EXPECT_EQ(bar.slots[0]->text, "Local device");
    EXPECT_EQ(bar.slots[0]->path, kRoot);
    EXPECT_EQ(bar.slots[1]->text, "DCIM");
    EXPECT_EQ(bar.slots[1]->path, "/storage/emulated/0/DCIM");
    EXPECT_EQ(bar.slots[2]->text, "Camera");
    EXPECT_EQ(bar.slots[2]->path, "/storage/emulated/0/DCIM/Camera");
    EXPECT_EQ(bar.slots[3]->text, "");
    EXPECT_EQ(bar.slots[3]->path, "");
    EXPECT_EQ(bar.arrows, 2);
}

TEST(FilePathBar, FromThreeLevelsGoesUpAndNamesTheLastTwo) {
    const std::string deep = "/storage/emulated/0/DCIM/Camera/2026";
    const Nimbo::PathBar bar = Nimbo::MakePathBar(deep, kRoot, "Local device");
    // With the dots in front, the device's slot is left unset.
    EXPECT_FALSE(bar.slots[0]);
    ASSERT_TRUE(bar.slots[1] && bar.slots[2] && bar.slots[3]);
    EXPECT_EQ(bar.slots[1]->text, "······");
    EXPECT_TRUE(bar.slots[1]->goesUp);
    // The way up is made by adding "/.." to the path, which is not shortened: two of them after
    // DCIM/Camera/2026 mean DCIM.
    EXPECT_EQ(bar.slots[1]->path, deep + "/../..");
    EXPECT_EQ(bar.slots[2]->text, "Camera");
    EXPECT_EQ(bar.slots[2]->path, deep + "/..");
    EXPECT_FALSE(bar.slots[2]->goesUp);
    EXPECT_EQ(bar.slots[3]->text, "2026");
    EXPECT_EQ(bar.slots[3]->path, deep);
    EXPECT_EQ(bar.arrows, 3);
}

TEST(FilePathBar, AtTheRootOnlyTheDeviceShows) {
    const Nimbo::PathBar bar = Nimbo::MakePathBar(kRoot, kRoot, "Local device");
    ASSERT_TRUE(bar.slots[0] && bar.slots[1]);
    EXPECT_EQ(bar.slots[0]->text, "Local device");
    EXPECT_EQ(bar.slots[1]->text, "");
    // A single name has no neighbour, so no arrow is needed.
    EXPECT_EQ(bar.arrows, 0);
}

}  // namespace
}  // namespace NimboTest
