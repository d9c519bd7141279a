#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the app library (command BuiltInApp): the status bar leaves the
// view stack and the library joins the stack's top group.
class BuiltInAppCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
