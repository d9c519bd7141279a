/*
 * Maps a flat row number to a group and child by walking the groups and summing their sizes, so a
 * lookup takes time linear in the number of groups.
 */
#include "media/lists/GroupRowIndex.h"

namespace Nimbo {

int GroupRowIndex::RowCount() const {
    int rows = 0;
    for (int children : m_ChildCounts) rows += children + 1;
    return rows;
}

std::optional<GroupRowIndex::Row> GroupRowIndex::QueryRow(int row) const {
    if (row < 0) return std::nullopt;
    int first = 0;
    for (int g = 0; g < GroupCount(); ++g) {
        const int children = m_ChildCounts[static_cast<std::size_t>(g)];
        // With child counts 2 and 0, row 2 gives group 0, child 1, and row 3 gives the title of
        // group 1.
        if (row <= first + children) return Row{g, row == first ? -1 : row - first - 1};
        first += children + 1;
    }
    return std::nullopt;
}

}  // namespace Nimbo
