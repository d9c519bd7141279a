#include "framework/tables/RowKeyIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace VadevFramework {
namespace {

// Fills an index from a list of keys as a table parse does: a key already
// present keeps its first place.
template <class Key>
struct Filled {
    explicit Filled(std::vector<Key> keys, std::size_t expected) : rows(std::move(keys)) {
        index.Reset(expected);
        for (std::size_t i = 0; i < rows.size(); ++i)
            firstPlace.push_back(index.Insert(rows[i], static_cast<std::uint32_t>(i), keyAt));
    }
    std::ptrdiff_t Find(const Key& key) const { return index.Find(key, keyAt); }

    std::vector<Key> rows;
    std::function<Key(std::uint32_t)> keyAt = [this](std::uint32_t place) { return rows[place]; };
    RowKeyIndex<Key> index;
    std::vector<std::ptrdiff_t> firstPlace;  // what each Insert answered
};

TEST(RowKeyIndex, IntKeysFindTheirFirstRowWhateverTheirPattern) {
    std::vector<int> keys;
    for (int i = 0; i < 300; ++i) keys.push_back(1000 + i);       // counting up
    for (int i = 0; i < 300; ++i) keys.push_back(i << 16);        // same low bits
    for (int i = 1; i < 300; ++i) keys.push_back(-i * 4096 - 1);  // negative, strided
    const std::size_t unique = keys.size();
    keys.push_back(1000);         // a repeat of the first row's key
    Filled<int> filled(keys, 8);  // far fewer rows expected than come: the index grows

    for (std::size_t i = 0; i < unique; ++i) EXPECT_EQ(filled.firstPlace[i], -1) << keys[i];
    EXPECT_EQ(filled.firstPlace.back(), 0);
    for (std::size_t i = 0; i < unique; ++i) EXPECT_EQ(filled.Find(keys[i]), static_cast<std::ptrdiff_t>(i));
    for (int absent : {999, 1300, 1 << 30, -2}) EXPECT_EQ(filled.Find(absent), -1) << absent;
}

TEST(RowKeyIndex, TextKeysAreComparedNotJustHashed) {
    Filled<std::string> filled({"home", "", "Home", "home ", "x", "home"}, 6);
    EXPECT_EQ(filled.firstPlace, (std::vector<std::ptrdiff_t>{-1, -1, -1, -1, -1, 0}));
    EXPECT_EQ(filled.Find("home"), 0);
    EXPECT_EQ(filled.Find(""), 1);
    EXPECT_EQ(filled.Find("Home"), 2);
    EXPECT_EQ(filled.Find("home "), 3);
    EXPECT_EQ(filled.Find("hom"), -1);
}

TEST(RowKeyIndex, ResetForgetsEveryKey) {
    Filled<int> filled({1, 2, 3}, 3);
    filled.index.Reset(0);
    EXPECT_EQ(filled.Find(1), -1);
    RowKeyIndex<int> never;
    EXPECT_EQ(never.Find(1, [](std::uint32_t) { return 1; }), -1);
}

}  // namespace
}  // namespace VadevFramework
