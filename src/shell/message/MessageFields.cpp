#include "shell/message/MessageFields.h"

#include <limits>
#include <stdexcept>

namespace Nimbo {
namespace {

[[noreturn]] void Wrong(const std::string& key, const char* wanted) {
    throw std::runtime_error("field \"" + key + "\" is not " + wanted);
}

}  // namespace

const MessageJson& MessageFields::ReadValue(const MessageJson& data, const std::string& key) {
    if (!data.is_object()) throw std::runtime_error("the payload is not an object (reading \"" + key + "\")");
    auto found = data.find(key);
    if (found == data.end()) throw std::runtime_error("field \"" + key + "\" is missing");
    return *found;
}

std::string MessageFields::ReadString(const MessageJson& data, const std::string& key) {
    const MessageJson& value = ReadValue(data, key);
    if (!value.is_string()) Wrong(key, "a string");
    return value.get<std::string>();
}

int MessageFields::ReadInt(const MessageJson& data, const std::string& key) {
    const MessageJson& value = ReadValue(data, key);
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            Wrong(key, "an int");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) Wrong(key, "an integer");
    std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Wrong(key, "an int");
    return static_cast<int>(number);
}

bool MessageFields::ReadBool(const MessageJson& data, const std::string& key) {
    const MessageJson& value = ReadValue(data, key);
    if (!value.is_boolean()) Wrong(key, "a boolean");
    return value.get<bool>();
}

}  // namespace Nimbo
