#pragma once

namespace Nimbo {

// A feature command: opens a feature's screens. Commands are registered in
// the container under their CommandID and made anew for each resolution.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

}  // namespace Nimbo
