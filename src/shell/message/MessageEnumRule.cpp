#include "shell/message/MessageEnumRule.h"

#include <cctype>
#include <exception>
#include <string_view>

#include "engine/core/Debug.h"
#include "shell/message/NativeMessageFactory.h"

namespace Nimbo {
namespace {

constexpr std::size_t kMaxLoggedTypeBytes = 64;

void Drop(const std::string& info) {
    Engine::Debug::LogError("## Uni Error ## Cls:MessageEnumRule Func:Match Info:" + info);
}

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

// The type as a log line shows it: as it is when it reads like a type name,
// otherwise quoted and escaped, and cut at 64 bytes.
std::string LoggedType(const std::string& type) {
    bool plain = !type.empty() && type.size() <= kMaxLoggedTypeBytes;
    for (unsigned char c : type)
        if (!(std::isalnum(c) || c == '_')) plain = false;
    if (plain) return type;
    return MessageJson(type.substr(0, kMaxLoggedTypeBytes)).dump(-1, ' ', false, MessageJson::error_handler_t::replace);
}

}  // namespace

void MessageEnumRule::Match(const std::string& json) {
    if (json.size() > kMaxMessageBytes) {
        Drop("a message of " + std::to_string(json.size()) + " bytes is over the limit of " +
             std::to_string(kMaxMessageBytes));
        return;
    }
    if (!NestsWithin(json, kMaxNesting)) {
        Drop("a message nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return;
    }
    MessageJson message;
    try {
        message = MessageJson::parse(json);
    } catch (const MessageJson::parse_error& error) {
        Drop("a message is not JSON (error at byte " + std::to_string(error.byte) + ")");
        return;
    } catch (const MessageJson::exception&) {
        Drop("a message is not JSON (a number out of range)");
        return;
    }
    if (!message.is_object()) {
        Drop("a message is not a JSON object");
        return;
    }
    if (message.empty()) {
        Drop("an empty message");
        return;
    }
    auto type = message.find("type");
    if (type == message.end() || !type->is_string()) {
        Drop("a message has no \"type\" string");
        return;
    }
    const std::string typeText = type->get<std::string>();
    Engine::Debug::LogError(LoggedType(typeText));

    const MessageJson* data = nullptr;
    if (message.size() >= 2) {
        auto found = message.find("data");
        if (found == message.end()) {
            Drop(LoggedType(typeText) + " has entries besides \"type\" but no \"data\"");
            return;
        }
        data = &*found;
    }
    try {
        if (std::unique_ptr<INativeMessage> native = NativeMessageFactory::Create(typeText, data)) native->Execute();
    } catch (const std::exception& error) {
        Drop(LoggedType(typeText) + " failed: " + error.what());
    } catch (...) {
        Drop(LoggedType(typeText) + " failed");
    }
}

}  // namespace Nimbo
