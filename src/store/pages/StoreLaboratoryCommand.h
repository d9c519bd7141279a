#pragma once

#include <cstdint>

#include "shell/commands/ICommand.h"

namespace Nimbo {

// Opens the Rar Uvo page of one group: made with the group's resource id,
// which it stores in the Rar Uvo model; running it sends the usage event,
// closes every view and enters the page with the push-stack option.
class StoreLaboratoryCommand : public ICommand {
public:
    explicit StoreLaboratoryCommand(std::int32_t resourceId);
    void Execute() override;
    void Undo() override {}
};

}  // namespace Nimbo
