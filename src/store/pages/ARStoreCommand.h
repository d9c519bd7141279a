#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the store home (command ARStore): every view leaves and the store
// home enters the stack; the dock's usage event follows.
class ARStoreCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
