#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// Lines the active child windows of its object up side by side, centred on
// it, kSpacing apart, by their widths, at the end of every frame (a window's
// width changes with its app's orientation). Main thread only.
class WindowRow : public Engine::MonoBehaviour {
public:
    static constexpr float kSpacing = 40;

    static void RegistComponentType();
    // Places the children now.
    void Arrange();

private:
    void LateUpdate() override { Arrange(); }
};

}  // namespace Nimbo
