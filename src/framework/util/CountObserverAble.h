#pragma once

namespace VadevFramework {

// Something that reports how many items it currently holds.
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int CurrentCount() const = 0;
};

}  // namespace VadevFramework
