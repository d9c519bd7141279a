#pragma once

#include "media/lists/MediaListCommand.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {

// The file manager's command (CommandID::FileManager, 6): the file manager (view 17) behind the storage permission.
class FileManagerCommand : public MediaListCommand {
public:
    FileManagerCommand() : MediaListCommand(static_cast<int>(ViewId::FileManagerView)) {}
};

}  // namespace Nimbo
