#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Command 11: hides every view and opens the picture-clarity narration
// (view 29) on the view stack.
class DefinitionCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
