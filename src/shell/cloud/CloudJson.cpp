#include "shell/cloud/CloudJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/CompactJson.h"

namespace VadevFramework::NetworkModule {
namespace {

template <class Int>
Int IntegerOf(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                throw CloudJson::Failure("number out of range");
            return static_cast<Int>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
            throw CloudJson::Failure("number out of range");
        return static_cast<Int>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        Int number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
        throw CloudJson::Failure("\"" + text + "\" is not an integer");
    }
    throw CloudJson::Failure("not an integer");
}

}  // namespace

void CloudJson::ReadValue(const nlohmann::json& value, std::string& field) {
    if (value.is_string())
        field = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
        field = Engine::CompactJson(value);
    else
        throw Failure("not a text");
}

void CloudJson::ReadValue(const nlohmann::json& value, bool& field) {
    if (value.is_boolean())
        field = value.get<bool>();
    else if (value.is_string() && (value == "true" || value == "false"))
        field = value == "true";
    else
        throw Failure("not a boolean");
}

void CloudJson::ReadValue(const nlohmann::json& value, std::int32_t& field) { field = IntegerOf<std::int32_t>(value); }

void CloudJson::ReadValue(const nlohmann::json& value, std::int64_t& field) { field = IntegerOf<std::int64_t>(value); }

void CloudJson::ReadValue(const nlohmann::json& value, double& field) {
    if (value.is_number()) {
        field = value.get<double>();
        return;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(number)) {
            field = number;
            return;
        }
    }
    throw Failure("not a number");
}

}  // namespace VadevFramework::NetworkModule
