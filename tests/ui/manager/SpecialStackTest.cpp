/*
 * Checks the stack's order, its bounds handling and its removal by value. Items are read by
 * position from the bottom up, and the top is the last position.
 */
#include "ui/manager/SpecialStack.h"

#include <gtest/gtest.h>

#include "framework/util/IntGroup.h"

namespace VadevFramework {
namespace {

TEST(SpecialStack, PushingAnItemAgainMovesItToTheTop) {
    SpecialStack<int> stack;
    // The second 2 leaves position 1 and goes on top, so 1, 2, 3 becomes 1, 3, 2 and the count
    // stays 3.
    for (int item : {1, 2, 3, 2}) stack.Push(item);
    ASSERT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack[0], 1);
    EXPECT_EQ(stack[1], 3);
    EXPECT_EQ(stack[2], 2);
    int top = 0;
    EXPECT_TRUE(stack.Peek(top));
    EXPECT_EQ(top, 2);
    EXPECT_TRUE(stack.Pop(top));
    EXPECT_EQ(top, 2);
    EXPECT_EQ(stack.Count(), 2);
}

TEST(SpecialStack, AnEmptyStackAndOutsidePositionsGiveTheDefault) {
    SpecialStack<int> stack;
    int item = 7;
    EXPECT_FALSE(stack.Pop(item));
    EXPECT_EQ(item, 0);
    item = 7;
    EXPECT_FALSE(stack.Peek(item));
    EXPECT_EQ(item, 0);
    stack.Push(4);
    EXPECT_EQ(stack[-1], 0);
    EXPECT_EQ(stack[1], 0);
    stack.Set(1, 9);  // ignored
    stack.Set(0, 5);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack[0], 5);
}

TEST(SpecialStack, DeleteRemovesTheLowestEqualEntry) {
    SpecialStack<IntGroup> stack;
    stack.Push(IntGroup::Get(24, 0));
    stack.Push(IntGroup::Get(5));
    stack.Set(1, IntGroup::Get(24, 0));  // two equal entries, only through Set
    stack.Push(IntGroup::Get(9));
    // One call removes one copy: of the three entries, one equal group stays and 9 moves down from
    // position 2 to 1.
    stack.Delete(IntGroup::Get(24, 0));
    ASSERT_EQ(stack.Count(), 2);
    EXPECT_TRUE(stack.Contains(IntGroup::Get(24, 0)));
    EXPECT_EQ(stack[1], IntGroup::Get(9));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FALSE(stack.Contains(IntGroup::Get(9)));
}

}  // namespace
}  // namespace VadevFramework
