#pragma once

#include <optional>
#include <vector>

namespace Nimbo {

// The rows of a list of expanded groups, numbered over all groups: group g
// has a title row at first(g) and then its c(g) child rows, first(0) = 0,
// first(g + 1) = first(g) + c(g) + 1. Plain value.
class GroupRowIndex {
public:
    struct Row {
        int group = 0;
        int child = -1;  // -1 for the title row
    };

    void AddGroup(int childCount) { m_ChildCounts.push_back(childCount < 0 ? 0 : childCount); }
    void Clear() { m_ChildCounts.clear(); }
    int GroupCount() const { return static_cast<int>(m_ChildCounts.size()); }
    // Every row of every group.
    int RowCount() const;
    // The group and child of row r; none for a negative row or one past the last.
    std::optional<Row> QueryRow(int row) const;

private:
    std::vector<int> m_ChildCounts;
};

}  // namespace Nimbo
