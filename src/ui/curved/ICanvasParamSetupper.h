#pragma once

namespace VadevFramework {

// A component that applies preset number `index` to its object.
class ICanvasParamSetupper {
public:
    virtual void Setup(int index) = 0;

protected:
    ~ICanvasParamSetupper() = default;
};

}  // namespace VadevFramework
