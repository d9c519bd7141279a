#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// What the message rule reads of one message text, found in one pass of the
// JSON parser without building the whole tree: the parser's own verdict on
// the text (the same error at the same byte as a full parse), whether it is
// an object and has entries, the "type" value when it is a string, whether
// it has entries besides "type", and the "data" value, the one part built
// as a tree. A key given twice counts once and its last value is the one
// read, as in a full parse.
class MessageEnvelope {
public:
    enum class Verdict { Json, Malformed, NumberOutOfRange };

    static MessageEnvelope Read(const std::string& text);

    Verdict verdict() const { return m_Verdict; }
    // The byte a Malformed text fails at, as the parser reports it.
    std::size_t errorByte() const { return m_ErrorByte; }
    bool isObject() const { return m_IsObject; }
    bool hasEntries() const { return m_HasEntries; }
    // The last "type" value when it is a string.
    const std::optional<std::string>& type() const { return m_Type; }
    bool hasEntriesBesidesType() const { return m_HasEntriesBesidesType; }
    // The last "data" value, or null when the object has none.
    const MessageJson* data() const { return m_HasData ? &m_Data : nullptr; }

private:
    class Reader;

    Verdict m_Verdict = Verdict::Json;
    std::size_t m_ErrorByte = 0;
    bool m_IsObject = false;
    bool m_HasEntries = false;
    std::optional<std::string> m_Type;
    bool m_HasEntriesBesidesType = false;
    bool m_HasData = false;
    MessageJson m_Data;
};

}  // namespace Nimbo
