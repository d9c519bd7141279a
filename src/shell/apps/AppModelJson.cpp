#include "shell/apps/AppModelJson.h"

#include <nlohmann/json.hpp>

#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

using Json = nlohmann::json;

// Parses with a depth bound, so that no later walk follows a hostile depth.
Json Parse(const std::string& text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > AppModelJson::kMaxNesting) throw std::runtime_error("the text nests too deeply");
        return true;
    });
}

void Fail(const std::string& where, const std::string& info) {
    VadevFramework::UniError::Log("InstallAppController", where, info);
}

}  // namespace

std::optional<AppList> AppModelJson::ParseList(const std::string& text, const std::string& where) {
    try {
        const Json json = Parse(text);
        if (!json.is_array()) {
            Fail(where, "the app list is not a JSON array");
            return std::nullopt;
        }
        AppList list;
        list.reserve(json.size());
        for (const Json& item : json) list.push_back(std::make_shared<AppModel>(item.get<AppModel>()));
        return list;
    } catch (const std::exception& error) {
        Fail(where, error.what());
        return std::nullopt;
    }
}

std::shared_ptr<AppModel> AppModelJson::ParseOne(const std::string& text, const std::string& where) {
    try {
        return std::make_shared<AppModel>(Parse(text).get<AppModel>());
    } catch (const std::exception& error) {
        Fail(where, error.what());
        return nullptr;
    }
}

}  // namespace Nimbo
