#pragma once

#include <nlohmann/json.hpp>

namespace Nimbo {

// A message's JSON, with its object keys in the order they came.
using MessageJson = nlohmann::ordered_json;

// One incoming message of the Android side: made for one message by the
// native message factory, executed once on the main thread, then dropped.
// Execute throws when the message's payload does not hold what it reads; the
// message rule logs that and drops the message.
class INativeMessage {
public:
    virtual ~INativeMessage() = default;
    virtual void Execute() = 0;
};

// A message built with its payload, the parsed "data" value (null when the
// message has none), which it keeps until it runs.
class DataMessage : public INativeMessage {
public:
    explicit DataMessage(MessageJson data) : m_Data(std::move(data)) {}

protected:
    MessageJson m_Data;
};

}  // namespace Nimbo
