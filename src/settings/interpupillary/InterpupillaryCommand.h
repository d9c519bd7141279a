#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Command 12: hides every view, opens the interpupillary-distance screen
// (view 38) on the view stack and reports it.
class InterpupillaryCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
