/*
 * Turns a member name into a command id and runs the command that the container holds under that
 * id.
 */
#include "shell/commands/CommandRunner.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {

std::optional<CommandID> CommandRunner::IdOf(const std::string& memberName, const std::string& where) {
    auto id = Engine::EnumParse<CommandID>(memberName);
    if (!id) Engine::Debug::LogError(where + ": no command is named \"" + memberName + "\"; nothing opens");
    return id;
}

// The container key is the member's int value, 7 for PhotoList, so reordering CommandID changes
// the keys.
void CommandRunner::Execute(CommandID id) {
    if (auto command = VadevFramework::Container::Resolve<ICommand>(static_cast<int>(id))) command->Execute();
}

}  // namespace Nimbo
