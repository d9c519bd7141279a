#pragma once

namespace VadevFramework {

template <class T>
class BinaryHeap;

// What an element of a BinaryHeap<T> offers: its sort key, a place to keep
// the slot the heap puts it in, and RebuildHeap, which asks the heap to
// re-sort the element at that slot after its key changed. T is the element
// class itself (class TimeItem : public IBinaryHeapElement<TimeItem>).
template <class T>
class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;
    virtual float SortScore() const = 0;
    virtual void SetHeapIndex(int index) = 0;
    virtual void RebuildHeap(BinaryHeap<T>& heap) = 0;
};

}  // namespace VadevFramework
