#include "shell/apps/AppModel.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Nimbo {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Wrong(const char* key, const char* wanted) {
    throw Json::type_error::create(302, std::string("\"") + key + "\" is not " + wanted, nullptr);
}

const Json* Member(const Json& json, const char* key) {
    auto found = json.find(key);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

void Read(const Json& json, const char* key, std::string& field) {
    if (const Json* value = Member(json, key)) {
        if (!value->is_string()) Wrong(key, "a string");
        field = value->get<std::string>();
    }
}

template <class Int>
void Read(const Json& json, const char* key, Int& field) {
    const Json* value = Member(json, key);
    if (!value) return;
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            Wrong(key, "in range");
        field = static_cast<Int>(value->get<std::uint64_t>());
        return;
    }
    if (!value->is_number_integer()) Wrong(key, "an integer");
    const std::int64_t number = value->get<std::int64_t>();
    if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max()) Wrong(key, "in range");
    field = static_cast<Int>(number);
}

}  // namespace

#define NIMBO_APP_FIELDS(X) \
    X(packageName)          \
    X(appName)              \
    X(iconUri)              \
    X(iconHeight)           \
    X(iconWidth)            \
    X(appFamily)            \
    X(firstInstallTime)     \
    X(lastUpdateTime)       \
    X(versionCode)

void from_json(const nlohmann::json& json, AppModel& model) {
    if (!json.is_object()) Wrong("an app record", "an object");
    AppModel read;
#define NIMBO_READ(field) Read(json, #field, read.field);
    NIMBO_APP_FIELDS(NIMBO_READ)
#undef NIMBO_READ
    model = std::move(read);
}

void to_json(nlohmann::json& json, const AppModel& model) {
    json = Json::object();
#define NIMBO_WRITE(field) json[#field] = model.field;
    NIMBO_APP_FIELDS(NIMBO_WRITE)
#undef NIMBO_WRITE
}

#undef NIMBO_APP_FIELDS

}  // namespace Nimbo
