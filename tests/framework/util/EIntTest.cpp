/*
 * Checks that a masked integer reads back unchanged and that altering its stored words makes it
 * read 0.
 */
#include "framework/util/EInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace VadevFramework {
namespace {

// The memcpy calls in the tamper test rely on both facts: two 32-bit words fill the object
// exactly, and its bytes may be copied freely.
static_assert(sizeof(EInt) == 8 && std::is_trivially_copyable_v<EInt>);

TEST(EInt, ReadsBackWhatWasStored) {
    for (int value : {7, 0, -1, INT_MAX, INT_MIN, static_cast<int>(EIntConst::DATA_KEY)}) {
        const EInt masked = value;
        EXPECT_EQ(masked.GetValue(), value);
        EXPECT_EQ(static_cast<int>(masked), value);
    }
    EInt masked;
    EXPECT_EQ(masked.GetValue(), 0);
    masked.SetValue(-42);
    EXPECT_EQ(masked.ToString(), "-42");
}

TEST(EInt, ChangedWordReadsZero) {
    EInt masked(7);
    std::uint32_t words[2];
    std::memcpy(words, &masked, sizeof words);
    EXPECT_NE(words[0], 7u) << "the value is not kept in the clear";
    // Flips one bit in the first word only, leaving the second as it was.
    words[0] ^= 1;
    std::memcpy(&masked, words, sizeof words);
    EXPECT_EQ(masked.GetValue(), 0);
}

}  // namespace
}  // namespace VadevFramework
