#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/util/IBinaryHeapElement.h"

namespace VadevFramework {

enum class EBinaryHeapSortMode { kMin = 0, kMax = 1 };
enum class EBinaryHeapBuildMode { kNLog = 1, kN = 2 };

// A binary heap of T pointers ordered by SortScore: the smallest score on top
// in kMin mode, the largest in kMax mode. The heap does not own its elements.
// Slots run from 1 to the element count (slot 0 stays unused); each element
// is told its slot whenever it is placed. All comparisons are strict: equal
// scores are never swapped, and of two equal children the left one is taken.
// A full array grows to the larger of its length + 4 and its length x 1.6
// rounded to the nearest integer (halves to even); a length above 2^30 raises
// std::length_error. Not thread-safe: one owner thread.
template <class T>
class BinaryHeap {
    static_assert(std::derived_from<T, IBinaryHeapElement<T>>, "T must implement IBinaryHeapElement<T>");

public:
    static constexpr const char* kNullElementText = "BinaryHeap Not Support Insert Null Object";

    // An array of `minSize` slots (a negative size counts as 0).
    BinaryHeap(int minSize, EBinaryHeapSortMode sortMode)
        : m_Array(static_cast<size_t>(minSize > 0 ? minSize : 0)), m_SortMode(sortMode) {}

    // An array of the data's length + 1 slots (10 for no data), filled in kN mode.
    BinaryHeap(const std::vector<T*>& dataArray, EBinaryHeapSortMode sortMode)
        : m_Array(dataArray.empty() ? 10 : dataArray.size() + 1), m_SortMode(sortMode) {
        Insert(dataArray, EBinaryHeapBuildMode::kN);
    }

    // A null element raises std::invalid_argument with kNullElementText.
    void Insert(T* element) {
        if (!element) throw std::invalid_argument(kNullElementText);
        int slot = m_LastChildIndex + 1;
        if (slot >= Capacity()) Grow(GrownLength());
        m_LastChildIndex = slot;
        SiftUp(element, slot);
    }

    // Any null element raises std::invalid_argument with kNullElementText
    // before the heap changes.
    void Insert(const std::vector<T*>& dataArray, EBinaryHeapBuildMode buildMode) {
        for (T* element : dataArray)
            if (!element) throw std::invalid_argument(kNullElementText);
        const std::int64_t needed = std::int64_t{m_LastChildIndex} + static_cast<std::int64_t>(dataArray.size()) + 1;
        if (needed >= Capacity()) Grow(needed);
        if (buildMode == EBinaryHeapBuildMode::kNLog) {
            for (T* element : dataArray) Insert(element);
            return;
        }
        for (T* element : dataArray) Place(element, ++m_LastChildIndex);
        SortAsCurrentMode();
    }

    // The top element, removed; nullptr when empty. Its heap index is left as it was.
    T* Pop() {
        if (m_LastChildIndex < 1) return nullptr;
        T* top = At(1);
        T* last = At(m_LastChildIndex);
        At(m_LastChildIndex) = nullptr;
        --m_LastChildIndex;
        if (m_LastChildIndex >= 1) SiftDown(last, 1);
        return top;
    }

    T* Top() const { return m_LastChildIndex < 1 ? nullptr : At(1); }
    bool HasValue() const { return m_LastChildIndex > 0; }

    // The element at a slot; nullptr outside 1 .. count.
    T* GetElement(int index) const { return index >= 1 && index <= m_LastChildIndex ? At(index) : nullptr; }

    // Removes the element at a slot; slots outside 1 .. count are ignored.
    void RemoveAt(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        T* last = At(m_LastChildIndex);
        At(m_LastChildIndex) = nullptr;
        --m_LastChildIndex;
        if (index > m_LastChildIndex) return;
        Place(last, index);
        RebuildAtIndex(index);
    }

    // Re-sorts the element at a slot after its score changed; slots outside
    // 1 .. count are ignored.
    void RebuildAtIndex(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        T* element = At(index);
        if (index >= 2 && Better(element, At(index / 2)))
            SiftUp(element, index);
        else
            SiftDown(element, index);
    }

    void Sort(EBinaryHeapSortMode sortMode) {
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        for (int slot = m_LastChildIndex / 2; slot >= 1; --slot) SiftDown(At(slot), slot);
    }

    // Forgets every element and goes back to an array of 10 slots.
    void Clear() {
        m_Array.assign(10, nullptr);
        m_LastChildIndex = 0;
    }

    // The array length, slot 0 included (for diagnostics and tests).
    int Capacity() const { return static_cast<int>(m_Array.size()); }

private:
    static constexpr std::int64_t kMaxLength = std::int64_t{1} << 30;

    T*& At(int slot) { return m_Array[static_cast<size_t>(slot)]; }
    T* At(int slot) const { return m_Array[static_cast<size_t>(slot)]; }

    // Whether `a` belongs above `b` in the current mode.
    bool Better(const T* a, const T* b) const {
        return m_SortMode == EBinaryHeapSortMode::kMin ? a->SortScore() < b->SortScore()
                                                       : a->SortScore() > b->SortScore();
    }

    void Place(T* element, int slot) {
        At(slot) = element;
        element->SetHeapIndex(slot);
    }

    void SiftUp(T* element, int slot) {
        while (slot > 1 && Better(element, At(slot / 2))) {
            Place(At(slot / 2), slot);
            slot /= 2;
        }
        Place(element, slot);
    }

    void SiftDown(T* element, int slot) {
        for (int child = slot * 2; child <= m_LastChildIndex; child = slot * 2) {
            if (child + 1 <= m_LastChildIndex && Better(At(child + 1), At(child))) ++child;
            if (!Better(At(child), element)) break;
            Place(At(child), slot);
            slot = child;
        }
        Place(element, slot);
    }

    std::int64_t GrownLength() const {
        const std::int64_t length = Capacity();
        const auto scaled = static_cast<std::int64_t>(std::nearbyint(static_cast<float>(length) * m_GrowthFactor));
        return scaled > length + 4 ? scaled : length + 4;
    }

    void Grow(std::int64_t length) {
        if (length > kMaxLength)
            throw std::length_error("Binary Heap Size really large (2^18).\nRequested " + std::to_string(length) +
                                    " slots; a heap holds at most 2^30.");
        m_Array.resize(static_cast<size_t>(length), nullptr);
    }

    std::vector<T*> m_Array;
    float m_GrowthFactor = 1.6f;
    int m_LastChildIndex = 0;
    EBinaryHeapSortMode m_SortMode;
};

}  // namespace VadevFramework
