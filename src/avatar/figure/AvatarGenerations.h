#pragma once

#include <cstdint>
#include <map>

namespace Nimbo {

// Tells the last choice for a place of the figure (an attachment object, a
// material slot) from earlier ones whose bundle or picture is still on its
// way: each choice starts a generation of its place, and only what arrives
// for the place's current generation may change the figure. Generations
// never repeat, not even after Clear. Main thread only.
template <class Place>
class AvatarGenerations {
public:
    std::uint64_t Start(const Place& place) { return m_Current[place] = ++m_Last; }
    bool IsCurrent(const Place& place, std::uint64_t generation) const {
        const auto found = m_Current.find(place);
        return found != m_Current.end() && found->second == generation;
    }
    // What any earlier choice awaits is dropped.
    void Clear() { m_Current.clear(); }

private:
    std::uint64_t m_Last = 0;
    std::map<Place, std::uint64_t> m_Current;
};

}  // namespace Nimbo
