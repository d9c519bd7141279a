/*
 * The mask's view, whose creation step is empty: it wires nothing.
 */
#pragma once

#include "shell/tips/IMaskView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

class MaskView : public VadevFramework::ViewBase<IMaskPresenter>, public IMaskView {
protected:
    void OnCreate() override {}
};

}  // namespace Nimbo
