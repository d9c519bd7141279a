/*
 * Specifies an ordered group of ints that can exist in two empty forms: one with no array at all,
 * made by the default constructor, and Empty, which has an array of length zero. The two differ in
 * the exception their indexer throws. Union, difference and equality are checked with both kinds
 * of operand.
 */
#include "framework/util/IntGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace VadevFramework {
namespace {

// Reads through Count and the indexer, so a group without an array comes out as an empty list and
// never reaches the indexer.
std::vector<int> Elements(const IntGroup& group) {
    std::vector<int> elements;
    for (int i = 0; i < group.Count(); ++i) elements.push_back(group[i]);
    return elements;
}

// Exception must be named by the caller, while Action is deduced. An exception of an unrelated
// type is not caught here and fails the test through gtest.
template <class Exception, class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(IntGroup, KeepsItsElementsInOrder) {
    const IntGroup group = IntGroup::Get(5, 6, 5);
    EXPECT_EQ(Elements(group), (std::vector<int>{5, 6, 5}));
    EXPECT_TRUE(group.Contains(6));
    EXPECT_FALSE(group.Contains(7));
}

TEST(IntGroup, MissingArrayIsRefused) {
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { IntGroup group(std::nullopt); }),
              " ## Uni Exception ## Cls:IntGroup Func:Constructor Info:Args is null");
}

TEST(IntGroup, IndexerFailures) {
    const IntGroup group = IntGroup::Get(5, 6);
    EXPECT_EQ(MessageOf<std::out_of_range>([&] { (void)group[2]; }),
              " ## Uni Exception ## Cls:IntGroup Func:this Info:Invalid index");
    EXPECT_EQ(MessageOf<std::out_of_range>([&] { (void)group[-1]; }),
              " ## Uni Exception ## Cls:IntGroup Func:this Info:Invalid index");
    // std::out_of_range derives from std::logic_error, so it is the message that proves the
    // missing array was reported.
    EXPECT_EQ(MessageOf<std::logic_error>([] { (void)IntGroup()[0]; }),
              " ## Uni Exception ## Cls:IntGroup Func:this Info:Null array");
}

TEST(IntGroup, DefaultGroupDiffersFromEmpty) {
    const IntGroup none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.Contains(0));
    EXPECT_THROW((void)none[0], std::logic_error);
    EXPECT_EQ(IntGroup::Empty.Count(), 0);
    EXPECT_THROW((void)IntGroup::Empty[0], std::out_of_range);
}

TEST(IntGroup, CombineIsFirstSeenUnion) {
    EXPECT_EQ(Elements(IntGroup::Combine(IntGroup::Get(1, 2), IntGroup::Get(2, 3), IntGroup::Get(1, 4))),
              (std::vector<int>{1, 2, 3, 4}));
    // Repeats inside a single group are dropped as well, and the group without an array adds
    // nothing.
    EXPECT_EQ(Elements(IntGroup::Combine(IntGroup::Get(3, 3, 1), IntGroup(), IntGroup::Get(1))),
              (std::vector<int>{3, 1}));
    const IntGroup none = IntGroup::Combine();
    EXPECT_EQ(none.Count(), 0);
    EXPECT_THROW((void)none[0], std::out_of_range) << "no argument gives Empty, not a group without array";
}

TEST(IntGroup, MinusKeepsOrderAndRepeats) {
    // Unlike Combine, the difference does not remove repeats: 4, 1, 4 minus nothing stays 4, 1, 4.
    EXPECT_EQ(Elements(IntGroup::Get(1, 2, 3) - IntGroup::Get(2)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Elements(IntGroup::Get(4, 1, 4) - IntGroup()), (std::vector<int>{4, 1, 4}));
    EXPECT_EQ((IntGroup() - IntGroup::Get(1)).Count(), 0);
}

TEST(IntGroup, Equality) {
    EXPECT_EQ(IntGroup::Get(1, 2), IntGroup::Get(1, 2));
    EXPECT_NE(IntGroup::Get(1, 2), IntGroup::Get(2, 1));
    EXPECT_NE(IntGroup::Get(1, 2), IntGroup::Get(1, 2, 3));
    EXPECT_NE(IntGroup::Empty, IntGroup::Get(1));
    // A group without an array compares equal to the filled group (1, 2) from either side, and to
    // Empty as well.
    EXPECT_EQ(IntGroup(), IntGroup::Get(1, 2));
    EXPECT_EQ(IntGroup::Get(1, 2), IntGroup());
    EXPECT_EQ(IntGroup(), IntGroup::Empty);
}

}  // namespace
}  // namespace VadevFramework
