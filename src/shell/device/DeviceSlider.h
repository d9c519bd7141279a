#pragma once

#include "engine/canvas/Slider.h"
#include "ui/touch/TouchSlider.h"

namespace Nimbo {

// The slider of a brightness or volume screen as the device services set
// it: the engine slider, and whether the wearer is dragging it right now.
// Screens pass their touch slider, read at the call. A null slider is left
// alone.
struct DeviceSlider {
    DeviceSlider(Engine::Slider* engineSlider, bool ctrl) : slider(engineSlider), isCtrl(ctrl) {}
    DeviceSlider(const VadevFramework::TouchSlider* touchSlider)
        : slider(touchSlider ? touchSlider->Slider() : nullptr), isCtrl(touchSlider && touchSlider->IsCtrl()) {}

    Engine::Slider* slider = nullptr;
    bool isCtrl = false;
};

}  // namespace Nimbo
