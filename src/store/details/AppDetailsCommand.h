#pragma once

#include <string>

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the details page (view 34) of one store app: construction hands the
// app id to the page's model; Execute closes every screen and pushes the page.
class AppDetailsCommand : public ICommand {
public:
    explicit AppDetailsCommand(const std::string& storeId);
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
