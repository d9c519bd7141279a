#pragma once

#include <memory>

#include "shell/commands/ICommand.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// Command 14, the way into the avatar editor (the dock's user button, a
// calling app): back to the editing group the home key left, with nothing
// fetched, or else every view hidden and the loading screen (view 58) on the
// view stack. The model is resolved when the command is made.
class AvatarCommand : public ICommand {
public:
    AvatarCommand();
    void Execute() override;
    void Undo() override {}

    std::shared_ptr<IAvatarModel> AvatarModel;
};

}  // namespace Nimbo
