#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VadevFramework::NetworkModule {

// Reads the cloud's reply records by member name, the way the cloud's own
// clients do: a member without a field is ignored, a field without a member
// (or with null) keeps its empty value, texts take numbers and booleans in
// their text form, and numbers take numeric texts. Anything else (an object
// for a number, a fraction for an integer, a number out of range) throws
// CloudJson::Failure with the member's name. Only the cloud's record readers
// include this header.
class CloudJson {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit CloudJson(const nlohmann::json& object) : m_Object(object) {
        if (!m_Object.is_object()) throw Failure("a record is not a JSON object");
    }

    template <class T>
    void Read(const char* name, T& field) const {
        const auto found = m_Object.find(name);
        if (found == m_Object.end() || found->is_null()) return;
        try {
            ReadValue(*found, field);
        } catch (const Failure& failure) {
            throw Failure(std::string(name) + ": " + failure.what());
        }
    }

private:
    static void ReadValue(const nlohmann::json& value, std::string& field);
    static void ReadValue(const nlohmann::json& value, bool& field);
    static void ReadValue(const nlohmann::json& value, std::int32_t& field);
    static void ReadValue(const nlohmann::json& value, std::int64_t& field);
    static void ReadValue(const nlohmann::json& value, double& field);

    template <class T>
    static void ReadValue(const nlohmann::json& value, std::optional<T>& field) {
        T read{};
        ReadValue(value, read);
        field = std::move(read);
    }
    template <class T>
    static void ReadValue(const nlohmann::json& value, std::vector<T>& field) {
        if (!value.is_array()) throw Failure("not an array");
        field.clear();
        for (const auto& item : value) {
            T read{};
            if (!item.is_null()) ReadValue(item, read);
            field.push_back(std::move(read));
        }
    }
    // A nested record: its type has ReadFrom(const CloudJson&).
    template <class T>
    requires requires(T& record, const CloudJson& json) { record.ReadFrom(json); }
    static void ReadValue(const nlohmann::json& value, T& field) { field.ReadFrom(CloudJson(value)); }

    const nlohmann::json& m_Object;
};

}  // namespace VadevFramework::NetworkModule
