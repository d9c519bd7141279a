/*
 * Reads and combines groups of ints without changing them: Combine and the minus operator fill a
 * fresh vector and wrap it in a new group. A missing array is tested for before it is used.
 */
#include "framework/util/IntGroup.h"

#include <algorithm>
#include <stdexcept>

namespace VadevFramework {

constinit const IntGroup IntGroup::Empty{std::vector<int>{}};

int IntGroup::operator[](int index) const {
    if (!m_Ints) throw std::logic_error(" ## Uni Exception ## Cls:IntGroup Func:this Info:Null array");
    if (index < 0 || index >= Count())
        throw std::out_of_range(" ## Uni Exception ## Cls:IntGroup Func:this Info:Invalid index");
    return (*m_Ints)[static_cast<size_t>(index)];
}

int IntGroup::Count() const { return m_Ints ? static_cast<int>(m_Ints->size()) : 0; }

bool IntGroup::Contains(int intVal) const {
    return m_Ints && std::find(m_Ints->begin(), m_Ints->end(), intVal) != m_Ints->end();
}

IntGroup IntGroup::Combine(std::span<const IntGroup> args) {
    if (args.empty()) return Empty;
    std::vector<int> result;
    for (const IntGroup& group : args) {
        if (!group.m_Ints) continue;
        // The linear search keeps first-seen order: {3, 1} with {1, 2} gives {3, 1, 2}. Its cost
        // grows with the result's size.
        for (int value : *group.m_Ints)
            if (std::find(result.begin(), result.end(), value) == result.end()) result.push_back(value);
    }
    return IntGroup(std::move(result));
}

IntGroup IntGroup::operator-(const IntGroup& other) const {
    std::vector<int> result;
    if (m_Ints)
        for (int value : *m_Ints)
            if (!other.Contains(value)) result.push_back(value);
    return IntGroup(std::move(result));
}

bool IntGroup::Equals(const IntGroup& other) const {
    // Equality is therefore not transitive: {1} and {2} both equal a default group but not each
    // other.
    if (!m_Ints || !other.m_Ints) return true;
    return *m_Ints == *other.m_Ints;
}

}  // namespace VadevFramework
