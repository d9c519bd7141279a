/*
 * Converts JSON values to CBOR bytes and back, logging bytes that do not decode.
 */
#include "framework/util/SerializeUtility.h"

#include <string>

#include "framework/util/UniError.h"

namespace VadevFramework {

SerializeUtility::Bytes SerializeUtility::ToBytes(const nlohmann::json& json) {
    // A null becomes no bytes at all, which FromBytes reads back as nothing, without logging, and
    // not as a JSON null.
    if (json.is_null()) return {};
    return nlohmann::json::to_cbor(json);
}

std::optional<nlohmann::json> SerializeUtility::FromBytes(const Bytes& buffer) {
    if (buffer.empty()) return std::nullopt;
    // The flags require the whole buffer to be used and turn exceptions off, so bad input comes
    // back as a discarded value.
    nlohmann::json json = nlohmann::json::from_cbor(buffer, true, false);
    if (json.is_discarded()) {
        LogError("DeSerialize", "the bytes are not a serialized value");
        return std::nullopt;
    }
    return json;
}

void SerializeUtility::LogError(const char* function, const char* info) {
    UniError::Log("SerializeUtility", function, info);
}

}  // namespace VadevFramework
