/*
 * Exercises an int-keyed map that owns its entries as separate objects. FindOrAdd makes an entry
 * once per key, Find returns null for an absent key, and TakeAll moves the entries out to the
 * caller.
 */
#include "framework/util/FlatIntMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace VadevFramework {
namespace {

struct Entry {
    int value = 0;
};

// Keys that share their low bits, or their high bits, or sit at the edges of int.
const std::vector<int> kAwkwardKeys = {0, -1, INT_MIN, INT_MAX, 1 << 20, 2 << 20, 3 << 20, 2000000, 2000001, 424242};

TEST(FlatIntMap, FindsEveryKeyItWasGivenAndNoOther) {
    FlatIntMap<Entry> map;
    for (int key : kAwkwardKeys) map.FindOrAdd(key).value = key;
    EXPECT_EQ(map.Size(), kAwkwardKeys.size());
    for (int key : kAwkwardKeys) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(map.Find(key)->value, key);
    }
    // These absent keys are near relatives of stored ones: 4 << 20 shares its low bits with 1 <<
    // 20, and 2000002 follows 2000001.
    for (int absent : {1, -2, 2000002, 4 << 20}) EXPECT_EQ(map.Find(absent), nullptr) << absent;
}

TEST(FlatIntMap, ObjectsStayPutWhileTheMapGrows) {
    FlatIntMap<Entry> map;
    Entry* first = &map.FindOrAdd(7000000);
    first->value = 1;
    // Adds 1000 multiples of 64, the largest being 63936, so none equals 7000000 and the final
    // size is 1001. The pointer taken before this growth must stay valid.
    for (int key = 0; key < 1000; ++key) map.FindOrAdd(key * 64);
    EXPECT_EQ(map.Find(7000000), first);
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(&map.FindOrAdd(7000000), first);  // an existing key is not made again
    EXPECT_EQ(map.Size(), 1001u);
}

TEST(FlatIntMap, TakeAllEmptiesTheMapAndHandsOverEachObjectOnce) {
    FlatIntMap<Entry> map(4);
    for (int key : kAwkwardKeys) map.FindOrAdd(key).value = key;
    std::vector<std::unique_ptr<Entry>> taken = map.TakeAll();
    std::vector<int> values;
    for (const auto& entry : taken) values.push_back(entry->value);
    // Both sides are sorted because the order in which TakeAll returns entries is not part of the
    // contract.
    std::sort(values.begin(), values.end());
    std::vector<int> expected = kAwkwardKeys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(values, expected);
    EXPECT_EQ(map.Size(), 0u);
    for (int key : kAwkwardKeys) EXPECT_EQ(map.Find(key), nullptr);
    map.FindOrAdd(5).value = 5;  // usable again
    EXPECT_EQ(map.Find(5)->value, 5);
}

}  // namespace
}  // namespace VadevFramework
