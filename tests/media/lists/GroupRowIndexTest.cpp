/*
 * Checks the mapping from a flat list row to a group and a child, where each group takes one title
 * row plus one row per child.
 */
#include "media/lists/GroupRowIndex.h"

#include <gtest/gtest.h>

namespace Nimbo {
namespace {

TEST(GroupRowIndex, RowsAreTitlesThenChildrenGroupAfterGroup) {
    GroupRowIndex index;
    index.AddGroup(2);  // rows 0 (title), 1, 2
    index.AddGroup(0);  // row 3 (title only)
    index.AddGroup(1);  // rows 4 (title), 5
    EXPECT_EQ(index.RowCount(), 6);
    struct Case {
        int row;
        int group;
        int child;
    };
    // Child -1 marks a title: group 0 takes three rows and group 1 takes one, so row 4 is the
    // title of group 2.
    const Case cases[] = {{0, 0, -1}, {1, 0, 0}, {2, 0, 1}, {3, 1, -1}, {4, 2, -1}, {5, 2, 0}};
    for (const Case& c : cases) {
        auto found = index.QueryRow(c.row);
        ASSERT_TRUE(found) << c.row;
        EXPECT_EQ(found->group, c.group) << c.row;
        EXPECT_EQ(found->child, c.child) << c.row;
    }
    EXPECT_FALSE(index.QueryRow(6));
    EXPECT_FALSE(index.QueryRow(-1));
    index.Clear();
    EXPECT_FALSE(index.QueryRow(0));
    EXPECT_EQ(index.RowCount(), 0);
}

}  // namespace
}  // namespace Nimbo
