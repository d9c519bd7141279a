#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// The cinema command (CommandID::Cinema): quits every view and enters the
// home feature's recommend page (view 1) on a new stack group, by its id
// through the view manager. Undo does nothing.
class CinemaCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
