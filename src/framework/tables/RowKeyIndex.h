#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VadevFramework {

// A table's index from row key (an int or a text) to the row's place in the
// table's row list. One flat array of slots, probed linearly from the key's
// hash and at most half full; a slot holds the hash and the place, not the
// key: a probe compares with the key of the row at that place, read through
// `keyAt(place)`. So filling the index allocates once for the whole table,
// not once per row. An int key is its own hash, and its low bits (with the
// high ones folded in) pick the slot: ids that count up fill neighbouring
// slots, so a table's rows are indexed in the order of memory.
// A text key is passed as a view, so a row's key viewing the table's text is
// looked up and stored without a copy. Not thread-safe (the table's lock
// guards it).
template <class Key>
class RowKeyIndex {
public:
    using KeyArg = std::conditional_t<std::is_integral_v<Key>, Key, std::string_view>;

    // Empties the index and makes room for `rows` keys.
    void Reset(std::size_t rows) {
        m_Slots.assign(std::bit_ceil(std::max<std::size_t>(8, rows * 2)), Slot{});
        m_Count = 0;
        Resize(m_Slots.size());
    }

    // The place stored under `key`, or -1.
    template <class KeyAt>
    std::ptrdiff_t Find(KeyArg key, KeyAt&& keyAt) const {
        if (m_Slots.empty()) return -1;
        const std::uint32_t hash = Hash(key);
        for (std::size_t i = Home(hash);; i = (i + 1) & m_Mask) {
            const Slot& slot = m_Slots[i];
            if (slot.place == kFree) return -1;
            if (slot.hash == hash && Same(key, slot.place, keyAt)) return slot.place;
        }
    }

    // Stores `place` under `key` unless the key is there already; returns
    // the place found, or -1 when it stored the new one.
    template <class KeyAt>
    std::ptrdiff_t Insert(KeyArg key, std::uint32_t place, KeyAt&& keyAt) {
        if ((m_Count + 1) * 2 > m_Slots.size()) Grow();
        const std::uint32_t hash = Hash(key);
        std::size_t i = Home(hash);
        for (;; i = (i + 1) & m_Mask) {
            const Slot& slot = m_Slots[i];
            if (slot.place == kFree) break;
            if (slot.hash == hash && Same(key, slot.place, keyAt)) return slot.place;
        }
        m_Slots[i] = {hash, place};
        ++m_Count;
        return -1;
    }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = kFree;
    };

    static std::uint32_t Hash(KeyArg key) {
        if constexpr (std::is_integral_v<Key>) {
            return static_cast<std::uint32_t>(key);
        } else {
            const std::uint64_t h = std::hash<std::string_view>{}(key);
            return static_cast<std::uint32_t>(h ^ (h >> 32));
        }
    }
    std::size_t Home(std::uint32_t hash) const { return (hash ^ (hash >> m_Bits)) & m_Mask; }
    // Equal int hashes are equal keys; texts are compared.
    template <class KeyAt>
    static bool Same(KeyArg key, std::uint32_t place, KeyAt& keyAt) {
        if constexpr (std::is_integral_v<Key>)
            return true;
        else
            return keyAt(place) == key;
    }

    void Resize(std::size_t capacity) {
        m_Mask = capacity - 1;
        m_Bits = std::countr_zero(capacity);
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(std::max<std::size_t>(8, m_Slots.size() * 2)));
        Resize(m_Slots.size());
        for (const Slot& slot : old) {
            if (slot.place == kFree) continue;
            std::size_t i = Home(slot.hash);
            while (m_Slots[i].place != kFree) i = (i + 1) & m_Mask;
            m_Slots[i] = slot;
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Mask = 0;
    int m_Bits = 0;
    std::size_t m_Count = 0;
};

}  // namespace VadevFramework
