#pragma once

#include <algorithm>
#include <vector>

namespace VadevFramework {

// A stack over a list, the last element on top, in which an item appears
// at most once through Push: pushing an item first removes the lowest entry
// equal to it, so an item pushed again moves to the top. Reading a position
// outside the list gives T{}; writing there is ignored. Main thread only.
template <class T>
class SpecialStack {
public:
    T operator[](int index) const { return InRange(index) ? m_List[static_cast<size_t>(index)] : T{}; }
    void Set(int index, T item) {
        if (InRange(index)) m_List[static_cast<size_t>(index)] = std::move(item);
    }
    int Count() const { return static_cast<int>(m_List.size()); }

    void Push(T item) {
        Delete(item);
        m_List.push_back(std::move(item));
    }
    // False, and T{}, when empty.
    bool Pop(T& item) {
        if (!Peek(item)) return false;
        m_List.pop_back();
        return true;
    }
    bool Peek(T& item) const {
        if (m_List.empty()) {
            item = T{};
            return false;
        }
        item = m_List.back();
        return true;
    }
    // Removes the lowest entry equal to the item.
    void Delete(const T& item) {
        auto found = std::find(m_List.begin(), m_List.end(), item);
        if (found != m_List.end()) m_List.erase(found);
    }
    bool Contains(const T& item) const { return std::find(m_List.begin(), m_List.end(), item) != m_List.end(); }
    void Clear() { m_List.clear(); }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<T> m_List;
};

}  // namespace VadevFramework
