#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

// How many of the latest entries a journal keeps at least.
inline constexpr std::size_t kJournalKeep = 1000;

// Appends to a journal that a long run keeps appending to (the calls a
// stand-in answered, the reports it took): once it holds twice kJournalKeep
// entries, the older half is dropped. It always has the latest kJournalKeep
// entries and never more than twice that, at a constant cost per append.
template <class T>
void AppendToJournal(std::vector<T>& journal, T entry) {
    if (journal.size() >= 2 * kJournalKeep)
        journal.erase(journal.begin(),
                      journal.begin() + static_cast<std::ptrdiff_t>(journal.size() - kJournalKeep + 1));
    journal.push_back(std::move(entry));
}

}  // namespace Engine
