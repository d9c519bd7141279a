/*
 * Adds nothing to IDialogModel; it is the concrete type for that interface.
 */
#pragma once

#include "shell/dialog/IDialogModel.h"

namespace Nimbo {

class DialogModel : public IDialogModel {};

}  // namespace Nimbo
