#pragma once

#include "engine/canvas/Slider.h"

namespace Nimbo {

// The slider of a brightness or volume screen as the device services set
// it: the engine slider, and whether the wearer is dragging it right now
// (a touch slider's Slider() and IsCtrl()). A null slider is left alone.
struct DeviceSlider {
    Engine::Slider* slider = nullptr;
    bool isCtrl = false;
};

}  // namespace Nimbo
