#pragma once

#include <string>

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// Reads the fields of a message's payload. Each reader throws a
// std::runtime_error naming the field when the payload is not an object, the
// field is missing, or it holds another JSON type; the text never carries a
// field's value.
class MessageFields {
public:
    MessageFields() = delete;

    static const MessageJson& ReadValue(const MessageJson& data, const std::string& key);
    static std::string ReadString(const MessageJson& data, const std::string& key);
    // A JSON integer within the range of int.
    static int ReadInt(const MessageJson& data, const std::string& key);
    static bool ReadBool(const MessageJson& data, const std::string& key);
};

}  // namespace Nimbo
