#pragma once

#include "media/lists/MediaListCommand.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {

// The video list's command (CommandID::VideoList, 13): the list (view 26) behind the storage permission.
class VideoListCommand : public MediaListCommand {
public:
    VideoListCommand() : MediaListCommand(static_cast<int>(ViewId::VideoListView)) {}
};

}  // namespace Nimbo
