/*
 * Builds a request step by step and turns it into compact JSON. Parameters are stored as
 * ready-made JSON texts in one static list, which the request points to, so ToJson reads whatever
 * the list holds at that moment.
 */
#include "shell/tmx/Request.h"

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"

namespace Quorvel::TMX {
namespace {

using Json = nlohmann::ordered_json;

// The text inside a JSON string literal: escaped, without its quotes.
std::string Escaped(const std::string& text) {
    std::string quoted = Engine::CompactJson(Json(text));
    // Drops the first and last character, the quotes: ab is dumped as four characters and two are
    // kept, and an empty text gives an empty result.
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

const std::shared_ptr<std::vector<std::string>>& Request::cmdlist() {
    static const auto list = std::make_shared<std::vector<std::string>>();
    return list;
}

Request Request::Build() {
    cmdlist()->clear();
    return Request();
}

Request& Request::Name(std::string service_method) {
    name = std::move(service_method);
    return *this;
}

Request& Request::Param(const std::string& key, const Engine::Value& value) {
    cmdlist()->push_back("{\"name\": \"" + Escaped(key) + "\",\"value\": \"" + Escaped(value.ToString()) + "\"}");
    // Set only here, so a request without parameters has null args, even if the shared list is
    // filled later.
    args = cmdlist();
    return *this;
}

Request& Request::AndroidCallback(std::shared_ptr<Callback> androidCallback) {
    callback = std::move(androidCallback);
    return *this;
}

std::string Request::ToJson() const {
    Json request;
    request["name"] = name;
    // Each entry is a string, not an object, so its quotes are escaped a second time here; the
    // receiver must parse every entry again.
    request["args"] = args ? Json(*args) : Json::array();
    Callback none;
    const Callback& target = callback ? *callback : none;
    request["callback"] = Json{{"name", target.name}, {"method", target.method}, {"param", target.param}};
    return Engine::CompactJson(request);
}

}  // namespace Quorvel::TMX
