#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Command 8: hides every view and opens the settings screen (view 2) on
// the view stack, reported as the dock's settings.
class SettingCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
