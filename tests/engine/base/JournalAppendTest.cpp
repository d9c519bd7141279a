/*
 * Appends ten times kJournalKeep numbers and checks on the way that the newest entry is last and
 * the size stays within its bounds.
 */
#include "engine/base/JournalAppend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

TEST(JournalAppend, KeepsTheLatestEntriesAndStaysBounded) {
    std::vector<int> journal;
    size_t largest = 0;
    for (int i = 0; i < static_cast<int>(10 * kJournalKeep); ++i) {
        AppendToJournal(journal, i);
        largest = std::max(largest, journal.size());
        ASSERT_EQ(journal.back(), i);
        // While fewer than kJournalKeep entries were added, all of them must be there; later at
        // least that many.
        ASSERT_GE(journal.size(), std::min<size_t>(static_cast<size_t>(i) + 1, kJournalKeep));
    }
    EXPECT_LE(largest, 2 * kJournalKeep);
    for (size_t k = 1; k < journal.size(); ++k) ASSERT_EQ(journal[k], journal[k - 1] + 1) << "in order, none lost";
}

}  // namespace
}  // namespace Engine
