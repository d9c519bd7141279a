#include "shell/message/KeyboardInputMessage.h"

#include "engine/core/Debug.h"
#include "engine/text/Utf32.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/message/MessageFields.h"

namespace Nimbo {

void KeyboardInputMessage::Execute() {
    std::string text = MessageFields::ReadString(m_Data, "mText");
    int index = Engine::Utf16IndexToCodePoints(text, MessageFields::ReadInt(m_Data, "mIndex"));
    bool flag = MessageFields::ReadBool(m_Data, "mFlag");
    Engine::Debug::LogError("KeyboardInputMessage:Execute");
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::KeyBoardInput,
                                                        {std::move(text), index, flag, m_Complete});
}

}  // namespace Nimbo
