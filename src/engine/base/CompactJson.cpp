/*
 * Both overloads go through one template, so sorted and ordered objects are written with the same
 * settings.
 */
#include "engine/base/CompactJson.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

template <class Json>
std::string Write(const Json& value) {
    // An indent of -1 selects the one-line form.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string CompactJson(const nlohmann::json& value) { return Write(value); }

std::string CompactJson(const nlohmann::ordered_json& value) { return Write(value); }

}  // namespace Engine
