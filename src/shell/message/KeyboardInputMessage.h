#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// "INPUT_STRING" (a change while the wearer types on the phone's keyboard)
// and "INPUT_COMPLETE" (the finished input): KeyBoardInput with ["mText"
// string, "mIndex" int, "mFlag" bool, complete]. The index counts the
// text's 16-bit units, as the Android side counts them; the event carries
// it in the shell's text unit, code points. The typed
// text is never logged: the log line names the message alone.
class KeyboardInputMessage : public DataMessage {
public:
    KeyboardInputMessage(MessageJson data, bool complete) : DataMessage(std::move(data)), m_Complete(complete) {}
    void Execute() override;

private:
    bool m_Complete;
};

}  // namespace Nimbo
