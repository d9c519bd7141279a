#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace VadevFramework {

// A map from int keys to objects it owns, for lookups on per-frame paths:
// one flat array of slots, probed linearly from a multiplicative hash of the
// key, so a lookup is a multiply, a shift and most often one cache line, and
// allocates nothing. The array is at most half full. The objects themselves
// never move (the slots hold pointers to them): a reference taken stays
// valid while the map grows. Keys are never removed one by one; TakeAll
// empties the map. Not thread-safe.
template <class T>
class FlatIntMap {
public:
    explicit FlatIntMap(std::size_t expected = 0) { Rehash(std::bit_ceil(std::max<std::size_t>(8, expected * 2))); }

    T* Find(int key) const {
        for (std::size_t i = Home(key);; i = (i + 1) & m_Mask) {
            const Slot& slot = m_Slots[i];
            if (!slot.value) return nullptr;
            if (slot.key == key) return slot.value.get();
        }
    }

    // The key's object, made with T() when the key is new.
    T& FindOrAdd(int key) {
        if (T* found = Find(key)) return *found;
        if ((m_Count + 1) * 2 > m_Slots.size()) Rehash(m_Slots.size() * 2);
        ++m_Count;
        return *Place(key, std::make_unique<T>());
    }

    std::size_t Size() const { return m_Count; }

    // Empties the map and hands over its objects, in no particular order.
    std::vector<std::unique_ptr<T>> TakeAll() {
        std::vector<std::unique_ptr<T>> taken;
        taken.reserve(m_Count);
        for (Slot& slot : m_Slots)
            if (slot.value) taken.push_back(std::move(slot.value));
        m_Count = 0;
        return taken;
    }

private:
    struct Slot {
        std::unique_ptr<T> value;  // empty in a free slot
        int key = 0;
    };

    // Fibonacci hashing: the top bits of key * 2^32/phi spread ids that differ
    // in their low digits over the whole array.
    std::size_t Home(int key) const {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(key) * 0x9E3779B9u) >> m_Shift);
    }

    T* Place(int key, std::unique_ptr<T> value) {
        std::size_t i = Home(key);
        while (m_Slots[i].value) i = (i + 1) & m_Mask;
        m_Slots[i].key = key;
        m_Slots[i].value = std::move(value);
        return m_Slots[i].value.get();
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(capacity));
        m_Mask = capacity - 1;
        m_Shift = 32 - std::countr_zero(capacity);
        for (Slot& slot : old)
            if (slot.value) Place(slot.key, std::move(slot.value));
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Mask = 0;
    int m_Shift = 0;
    std::size_t m_Count = 0;
};

}  // namespace VadevFramework
