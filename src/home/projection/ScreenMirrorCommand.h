#pragma once

#include "shell/commands/ICommand.h"

namespace Nimbo {

// The screen-mirror command (CommandID::ScreenMirror): the projection list
// (view 21) on a fresh stack when the phone's window service is available;
// otherwise a dialog that offers the phone's own projection mode. Main
// thread only.
class ScreenMirrorCommand : public ICommand {
public:
    static constexpr int kScreenMirroringView = 21;

    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
