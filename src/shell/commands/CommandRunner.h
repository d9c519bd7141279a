#pragma once

#include <optional>
#include <string>

#include "shell/commands/CommandID.h"

namespace Nimbo {

// Runs feature commands by id or by the name of a CommandID member, as the
// built-in app entries name them (their packageName). A name that is no
// member is logged with `where` and gives nothing; an id without a
// registered command leaves the container's "Unregistered" line and runs
// nothing. Main thread only.
class CommandRunner {
public:
    CommandRunner() = delete;

    static std::optional<CommandID> IdOf(const std::string& memberName, const std::string& where);
    // Resolves the command registered under the boxed id and executes it.
    static void Execute(CommandID id);
};

}  // namespace Nimbo
