#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The text of a JSON value as every text we send, journal or pack is written:
// compact (no spaces, no line breaks), object keys in the value's own order,
// strings escaped as JSON requires, and bytes that are not UTF-8 replaced by
// U+FFFD, so that a text from outside never makes the writing throw.
std::string CompactJson(const nlohmann::json& value);
std::string CompactJson(const nlohmann::ordered_json& value);

}  // namespace Engine
