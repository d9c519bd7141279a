#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the browser screen (view 46) as the dock's browser button does:
// quits every view, then enters it with a blank window. Main thread only.
class BrowserNavCommand : public ICommand {
public:
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
