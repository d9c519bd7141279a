#pragma once

#include <cstddef>
#include <string>

namespace Nimbo {

// Runs one incoming message text of the Android side: {"type": string,
// "data": any}. The message is logged at error level by its type alone
// (never its payload), parsed, made by the native message factory and
// executed. A text that is too long, nested too deeply, not a JSON object,
// an empty object ("{}"), without a "type" string, or with more entries than
// "type" but no "data", is logged and dropped; so is a message whose
// execution throws. A type that makes no message ends quietly after its type
// line. Nothing is sent back for a dropped message, and the next message
// runs as usual.
// Main thread only: messages never overlap.
class MessageEnumRule {
public:
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;
    static constexpr int kMaxNesting = 32;

    MessageEnumRule() = delete;

    static void Match(const std::string& json);
    // Match, telling whether the text made a message that ran to its end.
    static bool TryMatch(const std::string& json);
};

}  // namespace Nimbo
