#pragma once

namespace VadevFramework {

// Applies the first preset of every preset component under the scene
// object tagged "CanvasRoot" (itself and its active children, in the order
// found). Nothing without such an object. Main thread only.
class CanvasSystem {
public:
    static constexpr const char* kCanvasRootTag = "CanvasRoot";

    void Setup();
};

}  // namespace VadevFramework
