/*
 * Binds the mask's presenter to its view interface, adding no behaviour.
 */
#pragma once

#include "shell/tips/IMaskView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

class MaskPresenter : public VadevFramework::PresenterBase<IMaskView>, public IMaskPresenter {};

}  // namespace Nimbo
