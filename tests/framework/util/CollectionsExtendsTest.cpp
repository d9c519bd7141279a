/*
 * Checks that list and map lookups fall back to a default-constructed value instead of failing.
 * List functions take a pointer and a signed index, so a null list, a negative index and an index
 * equal to the size are all tried. Maps are passed by reference, and a missing key yields the
 * default.
 */
#include "framework/util/CollectionsExtends.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace VadevFramework {
namespace {

TEST(CollectionsExtends, IndexOutsideTheListGivesDefault) {
    const std::vector<std::string> three{"a", "b", "c"};
    struct Case {
        const std::vector<std::string>* list;
        int index;
    };
    for (const Case& c : {Case{&three, 3}, Case{&three, -1}, Case{nullptr, 0}}) {
        // A filled string shows that a failed read overwrites the output with the default rather
        // than leaving the old text in place.
        std::string value = "stale";
        EXPECT_FALSE(CollectionsExtends::TryGetValue(c.list, c.index, value)) << c.index;
        EXPECT_EQ(value, "");
        EXPECT_FALSE(CollectionsExtends::IsValid(c.list, c.index));
        EXPECT_EQ(CollectionsExtends::GetValueAnyway(c.list, c.index), "");
    }
    std::string value;
    EXPECT_TRUE(CollectionsExtends::TryGetValue(&three, 2, value));
    EXPECT_EQ(value, "c");
    EXPECT_EQ(CollectionsExtends::GetValueAnyway(&three, 0), "a");
}

TEST(CollectionsExtends, TrySetValueChangesOnlyValidSlots) {
    std::vector<int> list{1, 2};
    EXPECT_TRUE(CollectionsExtends::TrySetValue(&list, 1, 9));
    EXPECT_FALSE(CollectionsExtends::TrySetValue(&list, 2, 7));
    EXPECT_FALSE(CollectionsExtends::TrySetValue(&list, -1, 7));
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(CollectionsExtends::TrySetValue<int>(nullptr, 0, 7));
    // Only the write to index 1 took effect; the refused writes neither grew the list nor touched
    // another slot.
    EXPECT_EQ(list, (std::vector<int>{1, 9}));
}

TEST(CollectionsExtends, MapValueOrDefault) {
    const std::map<std::string, int> ordered{{"a", 1}};
    const std::unordered_map<int, std::string> hashed{{1, "x"}};
    EXPECT_EQ(CollectionsExtends::GetValueAnyway(ordered, "a"), 1);
    EXPECT_EQ(CollectionsExtends::GetValueAnyway(ordered, "b"), 0);
    EXPECT_EQ(CollectionsExtends::GetValueAnyway(hashed, 1), "x");
    EXPECT_EQ(CollectionsExtends::GetValueAnyway(hashed, 2), "");
}

TEST(CollectionsExtends, CombineAppends) {
    const std::vector<int> a{1, 2}, b{3}, none;
    EXPECT_EQ(CollectionsExtends::Combine(a, b), (std::vector<int>{1, 2, 3}));
    // An empty operand on either side leaves the other list's elements unchanged.
    EXPECT_EQ(CollectionsExtends::Combine(none, b), b);
    EXPECT_EQ(CollectionsExtends::Combine(a, none), a);
}

}  // namespace
}  // namespace VadevFramework
