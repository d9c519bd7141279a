#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// Makes the message object of an incoming message type. Types are
// case-sensitive. A type the shell ignores ("LOCK_CHANGE_EVENT"), or does
// not know, makes nothing. The factory keeps no state.
//
// A new type is one row of the table in NativeMessageFactory.cpp: its type
// text and how its message is made (without arguments, with the payload, or
// with a fixed number). A row without a maker is a feature's type: the
// feature's join provides its maker ("PSENSOR_ENABLE": the settings'
// DemoModeMessage); until then it makes nothing. Main thread only.
class NativeMessageFactory {
public:
    using Maker = std::unique_ptr<INativeMessage> (*)(const MessageJson* data);

    NativeMessageFactory() = delete;

    // `data` is the message's parsed "data" value, or null when it has none.
    static std::unique_ptr<INativeMessage> Create(std::string_view type, const MessageJson* data);
    // The maker of a feature's type; a type without a feature row is refused
    // with a log line.
    static void Provide(std::string_view type, Maker make);
};

}  // namespace Nimbo
