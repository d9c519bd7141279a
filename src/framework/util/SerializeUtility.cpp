#include "framework/util/SerializeUtility.h"

#include <string>

#include "engine/core/Debug.h"

namespace VadevFramework {

SerializeUtility::Bytes SerializeUtility::ToBytes(const nlohmann::json& json) {
    if (json.is_null()) return {};
    return nlohmann::json::to_cbor(json);
}

std::optional<nlohmann::json> SerializeUtility::FromBytes(const Bytes& buffer) {
    if (buffer.empty()) return std::nullopt;
    nlohmann::json json = nlohmann::json::from_cbor(buffer, true, false);
    if (json.is_discarded()) {
        LogError("DeSerialize", "the bytes are not a serialized value");
        return std::nullopt;
    }
    return json;
}

void SerializeUtility::LogError(const char* function, const char* info) {
    Engine::Debug::LogError(std::string("## Uni Error ## Cls:SerializeUtility Func:") + function + " Info:" + info);
}

}  // namespace VadevFramework
