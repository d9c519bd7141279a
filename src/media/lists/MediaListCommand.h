#pragma once

#include "engine/base/Value.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {

// The permission gate of the media lists' commands: with the storage
// permission ("SDCARD") Execute enters the list (every view quit, the list
// entered with PushStack); without it a warning toast "PermissionToast"
// shows for 3 s and the permission is asked for, and the list stays closed.
// RequestCallback enters the list on a granted "SDCARD" answer (nothing
// routes one to it). Main thread only.
class MediaListCommand : public ICommand {
public:
    explicit MediaListCommand(int viewId) : m_ViewId(viewId) {}

    void Execute() override;
    void Undo() override {}
    void EnterView();
    void RequestCallback(int key, const Engine::ObjectArray& param);

private:
    int m_ViewId;
};

}  // namespace Nimbo
