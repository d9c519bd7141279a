#include "shell/cloud/CloudEndpoints.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "engine/core/Debug.h"
#include "platform/http/HttpTrust.h"

namespace VadevFramework::NetworkModule {
namespace {

CloudEndpoints& Installed() {
    static CloudEndpoints endpoints;
    return endpoints;
}

bool IsWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

Engine::ErrorOr<CloudEndpoints::Set> ParseSet(const nlohmann::json& root, const char* name) {
    const auto found = root.find(name);
    if (found == root.end() || !found->is_object()) return Engine::Error{std::string("no \"") + name + "\" set"};
    CloudEndpoints::Set set;
    for (auto [key, field] : {std::pair{"arService", &set.arService}, std::pair{"quorvelHost", &set.quorvelHost},
                              std::pair{"quorvelCloud", &set.quorvelCloud}}) {
        const auto value = found->find(key);
        if (value == found->end() || !value->is_string() || !IsWebAddress(value->get<std::string>()))
            return Engine::Error{std::string(name) + "." + key + " is not an http(s) address"};
        *field = value->get<std::string>();
    }
    // The slash rule, mended with a line: a base without its "/" would ask
    // paths the cloud does not have, and their 404s would read as "no such app".
    for (auto [key, field, slash] :
         {std::tuple{"arService", &set.arService, true}, std::tuple{"quorvelHost", &set.quorvelHost, true},
          std::tuple{"quorvelCloud", &set.quorvelCloud, false}}) {
        if (field->ends_with('/') == slash) continue;
        Engine::Debug::LogWarning(std::string(CloudEndpoints::kFileName) + ": " + name + "." + key +
                                  (slash ? " lacks its trailing \"/\"; it is added" : " ends with \"/\"; it is cut"));
        if (slash)
            *field += '/';
        else
            while (field->ends_with('/')) field->pop_back();
    }
    return set;
}

}  // namespace

CloudEndpoints CloudEndpoints::Local(const std::string& address) {
    std::string baseUrl = address;
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    auto set = [&baseUrl](const std::string& mode, const std::string& mobile) {
        return Set{baseUrl + "/" + mode + "/ar/", baseUrl + "/" + mobile + "/mobile/", baseUrl + "/" + mode + "/cloud"};
    };
    return {set("release", "release"), set("dev", "pre"), set("test", "pre"), {}};
}

Engine::ErrorOr<CloudEndpoints> CloudEndpoints::Parse(const std::string& text) {
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return Engine::Error{"not a JSON object"};
    CloudEndpoints endpoints;
    for (auto [name, set] : {std::pair{"release", &endpoints.release}, std::pair{"dev", &endpoints.dev},
                             std::pair{"test", &endpoints.test}}) {
        auto parsed = ParseSet(root, name);
        if (!parsed) return Engine::Error{parsed.error()};
        *set = parsed.TakeValue();
    }
    if (const auto authorities = root.find("authorityFile"); authorities != root.end()) {
        if (!authorities->is_string()) return Engine::Error{"authorityFile is not a text"};
        endpoints.authorityFile = authorities->get<std::string>();
    }
    return endpoints;
}

Engine::ErrorOr<CloudEndpoints> CloudEndpoints::Configured(const std::string& dataFolder) {
    const auto path = std::filesystem::path(dataFolder) / kFileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) return Engine::Error{path.string() + " cannot be read"};
        auto parsed = Parse(text.str());
        if (!parsed) return Engine::Error{path.string() + ": " + parsed.error()};
        return parsed;
    }
    const char* base = std::getenv(kEnvironmentVariable);
    if (base && *base) {
        if (!IsWebAddress(base)) return Engine::Error{std::string(kEnvironmentVariable) + " is not an http(s) address"};
        return Local(base);
    }
    return Engine::Error{kNothingConfigured};
}

bool CloudEndpoints::IsServiceBase(const std::string& address) {
    return IsWebAddress(address) && address.ends_with('/');
}

const CloudEndpoints::Set& CloudEndpoints::ForMode(NetworkMode mode) const {
    switch (mode) {
        case NetworkMode::Dev: return dev;
        case NetworkMode::Test: return test;
        default: return release;
    }
}

void CloudEndpoints::Install(const CloudEndpoints& endpoints) {
    Installed() = endpoints;
    Platform::HttpTrust::SetAuthorityFile(endpoints.authorityFile);
}

const CloudEndpoints& CloudEndpoints::Current() { return Installed(); }

}  // namespace VadevFramework::NetworkModule
