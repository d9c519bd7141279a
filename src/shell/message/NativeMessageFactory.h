#pragma once

#include <memory>
#include <string_view>

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// Makes the message object of an incoming message type. Types are
// case-sensitive. A type the shell ignores ("LOCK_CHANGE_EVENT"), or does
// not know, makes nothing. The factory keeps no state.
//
// A new type is one row of the table in NativeMessageFactory.cpp: its type
// text and how its message is made (without arguments, with the payload, or
// with a fixed number).
class NativeMessageFactory {
public:
    NativeMessageFactory() = delete;

    // `data` is the message's parsed "data" value, or null when it has none.
    static std::unique_ptr<INativeMessage> Create(std::string_view type, const MessageJson* data);
};

}  // namespace Nimbo
