#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace VadevFramework {

// Turns a value into bytes and back: any type that nlohmann-json converts to
// and from JSON, stored as CBOR. A value whose JSON is null is "empty data"
// and gives no bytes; no bytes give T's default value. A value that cannot
// be converted, or bytes that are not the CBOR of a T, log
// "## Uni Error ## Cls:SerializeUtility Func:... Info:..." and give no bytes
// or T's default value; nothing throws. Stateless; callable from any thread.
class SerializeUtility {
public:
    using Bytes = std::vector<std::uint8_t>;

    template <class T>
    [[nodiscard]] static Bytes Serialize(const T& data) {
        try {
            return ToBytes(nlohmann::json(data));
        } catch (const nlohmann::json::exception& error) {
            LogError("Serialize", error.what());
            return {};
        }
    }

    template <class T>
    [[nodiscard]] static T DeSerialize(const Bytes& buffer) {
        std::optional<nlohmann::json> json = FromBytes(buffer);
        if (!json) return T{};
        try {
            return json->template get<T>();
        } catch (const nlohmann::json::exception& error) {
            LogError("DeSerialize", error.what());
            return T{};
        }
    }

private:
    static Bytes ToBytes(const nlohmann::json& json);
    // Nothing for an empty buffer (silently) or for bytes that are not CBOR (logged).
    static std::optional<nlohmann::json> FromBytes(const Bytes& buffer);
    static void LogError(const char* function, const char* info);
};

}  // namespace VadevFramework
