/*
 * Stores a scene request's two values in the model as compact JSON text, then resolves and runs
 * the command that the scene names. The texts are stored before the name is checked, so a request
 * with an unknown scene still changes the model.
 */
#include "shell/message/OpenSceneMessage.h"

#include <stdexcept>

#include "engine/base/CompactJson.h"
#include "framework/core/Container.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/message/MessageFields.h"

namespace Nimbo {
namespace {

std::string JsonText(const MessageJson& value) { return Engine::CompactJson(value); }

}  // namespace

OpenSceneMessage::OpenSceneMessage(MessageJson data)
    : DataMessage(std::move(data)), m_Model(VadevFramework::Container::Resolve<IOpenSceneModel>()) {}

void OpenSceneMessage::Execute() {
    std::string scene = MessageFields::ReadString(m_Data, "scene");
    // An empty resolve in the constructor shows up only here, before anything is stored.
    if (!m_Model) throw std::runtime_error("no scene request model is registered");
    m_Model->SetParamJson(JsonText(MessageFields::ReadValue(m_Data, "param")));
    m_Model->SetCallbackJson(JsonText(MessageFields::ReadValue(m_Data, "callback")));
    // The name becomes its enum number, and that number is the key under which the container holds
    // the command.
    std::optional<CommandID> id = Engine::EnumParse<CommandID>(scene);
    if (!id) throw std::runtime_error("the scene is not a command name");
    const int number = static_cast<int>(*id);
    std::shared_ptr<ICommand> command = VadevFramework::Container::Resolve<ICommand>(Engine::Value(number));
    if (!command) throw std::runtime_error("no command is registered under " + std::to_string(number));
    command->Execute();
}

}  // namespace Nimbo
