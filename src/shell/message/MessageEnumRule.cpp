#include "shell/message/MessageEnumRule.h"

#include <exception>
#include <string_view>

#include "engine/base/CompactJson.h"
#include "engine/core/Debug.h"
#include "framework/util/UniError.h"
#include "shell/message/MessageEnvelope.h"
#include "shell/message/NativeMessageFactory.h"

namespace Nimbo {
namespace {

constexpr std::size_t kMaxLoggedTypeBytes = 64;

void Drop(const std::string& info) { VadevFramework::UniError::Log("MessageEnumRule", "Match", info); }

// False when brackets outside strings nest deeper than `limit`. Runs before
// parsing, so that no parser or printer recursion follows a hostile depth.
bool NestsWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return false;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

// True when the type reads like a type name: ASCII letters, digits and
// underscores (the "C" locale's isalnum, which the shell never changes).
bool IsPlainType(std::string_view type) {
    if (type.empty() || type.size() > kMaxLoggedTypeBytes) return false;
    for (char c : type)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The type as a log line shows it: as it is when it reads like a type name,
// otherwise quoted and escaped, and cut at 64 bytes.
std::string LoggedType(const std::string& type) {
    if (IsPlainType(type)) return type;
    return Engine::CompactJson(MessageJson(type.substr(0, kMaxLoggedTypeBytes)));
}

}  // namespace

void MessageEnumRule::Match(const std::string& json) { TryMatch(json); }

bool MessageEnumRule::TryMatch(const std::string& json) {
    if (json.size() > kMaxMessageBytes) {
        Drop("a message of " + std::to_string(json.size()) + " bytes is over the limit of " +
             std::to_string(kMaxMessageBytes));
        return false;
    }
    if (!NestsWithin(json, kMaxNesting)) {
        Drop("a message nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return false;
    }
    // The parser takes a NUL for the end of the text, which would let what
    // follows one pass unread; no JSON text holds one.
    if (const size_t nul = json.find('\0'); nul != std::string::npos) {
        Drop("a message is not JSON (error at byte " + std::to_string(nul + 1) + ")");
        return false;
    }
    const MessageEnvelope message = MessageEnvelope::Read(json);
    if (message.verdict() == MessageEnvelope::Verdict::Malformed) {
        Drop("a message is not JSON (error at byte " + std::to_string(message.errorByte()) + ")");
        return false;
    }
    if (message.verdict() == MessageEnvelope::Verdict::NumberOutOfRange) {
        Drop("a message is not JSON (a number out of range)");
        return false;
    }
    if (!message.isObject()) {
        Drop("a message is not a JSON object");
        return false;
    }
    if (!message.hasEntries()) {
        Drop("an empty message");
        return false;
    }
    if (!message.type()) {
        Drop("a message has no \"type\" string");
        return false;
    }
    const std::string& typeText = *message.type();
    if (IsPlainType(typeText))
        Engine::Debug::LogError(typeText);  // the common case, without a copy
    else
        Engine::Debug::LogError(LoggedType(typeText));

    const MessageJson* data = message.data();
    if (message.hasEntriesBesidesType() && !data) {
        Drop(LoggedType(typeText) + " has entries besides \"type\" but no \"data\"");
        return false;
    }
    try {
        std::unique_ptr<INativeMessage> native = NativeMessageFactory::Create(typeText, data);
        if (!native) return false;
        native->Execute();
        return true;
    } catch (const std::exception& error) {
        Drop(LoggedType(typeText) + " failed: " + error.what());
    } catch (...) {
        Drop(LoggedType(typeText) + " failed");
    }
    return false;
}

}  // namespace Nimbo
