#pragma once

#include <memory>

#include "shell/message/INativeMessage.h"
#include "shell/message/IOpenSceneModel.h"

namespace Nimbo {

// "OPEN_SCENE_EVENT": the Android side asks for a feature screen. The
// payload {"scene": a CommandID name, "param": any, "callback": any} goes to
// the scene request model (IOpenSceneModel, resolved when the message is
// made), then the command registered under that id runs.
class OpenSceneMessage : public DataMessage {
public:
    explicit OpenSceneMessage(MessageJson data);
    void Execute() override;

private:
    std::shared_ptr<IOpenSceneModel> m_Model;
};

}  // namespace Nimbo
