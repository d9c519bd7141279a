#include "engine/core/PlayerPrefs.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Entry = std::variant<int, float, std::string>;

// File form: one JSON object, each key mapped to {"type": "int" | "float" | "string", "value": ...}.
constexpr const char* kFileName = "PlayerPrefs.json";
constexpr const char* kTypeNames[] = {"int", "float", "string"};

struct Store {
    bool loaded = false;
    fs::path file;
    std::map<std::string, Entry> entries;
};

Store& TheStore() {
    static Store store;
    return store;
}

void LogReadError(const fs::path& file, const std::string& reason) {
    Debug::LogError("PlayerPrefs: cannot read " + file.string() + ": " + reason + "; starting without it");
}

void LogWriteError(const fs::path& file, const std::string& reason) {
    Debug::LogError("PlayerPrefs: cannot write " + file.string() + ": " + reason);
}

// The entry, or the reason it cannot be one.
std::variant<Entry, std::string> ParseEntry(const json& item) {
    if (!item.is_object() || !item.contains("type") || !item.contains("value") || !item["type"].is_string())
        return std::string("not an object with a \"type\" text and a \"value\"");
    const std::string& type = item["type"].get_ref<const std::string&>();
    const json& value = item["value"];
    if (type == "int") {
        if (value.is_number_integer()) {
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= INT32_MAX
                                  : value.get<std::int64_t>() >= INT32_MIN && value.get<std::int64_t>() <= INT32_MAX;
            if (fits) return Entry(value.get<int>());
        }
        return std::string("an int entry whose value is not a 32-bit integer");
    }
    if (type == "float") {
        if (value.is_number() && std::fabs(value.get<double>()) <= FLT_MAX)
            return Entry(static_cast<float>(value.get<double>()));
        return std::string("a float entry whose value is not a finite float");
    }
    if (type == "string") {
        if (value.is_string()) return Entry(value.get<std::string>());
        return std::string("a string entry whose value is not a text");
    }
    return "unknown type \"" + type + "\"";
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) {
        LogReadError(file, error.message());
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        LogReadError(file, "not a regular file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogReadError(file, std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    std::array<char, 4096> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        text.append(block.data(), static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        LogReadError(file, std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

void Load(Store& store) {
    store.entries.clear();
    store.file = fs::path(Application::persistentDataPath()) / kFileName;
    store.loaded = true;
    const std::optional<std::string> text = ReadText(store.file);
    if (!text) return;
    json root;
    try {
        root = json::parse(*text);
    } catch (const json::parse_error& error) {
        LogReadError(store.file, std::string("not valid JSON (") + error.what() + ")");
        return;
    }
    if (!root.is_object()) {
        LogReadError(store.file, "not a JSON object");
        return;
    }
    for (const auto& [key, item] : root.items()) {
        auto parsed = ParseEntry(item);
        if (auto* entry = std::get_if<Entry>(&parsed))
            store.entries.emplace(key, std::move(*entry));
        else
            Debug::LogError("PlayerPrefs: skipped \"" + key + "\" in " + store.file.string() + ": " +
                            std::get<std::string>(parsed));
    }
}

Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) Load(store);
    return store;
}

template <class T>
const T* Find(const std::string& key) {
    const auto& entries = Loaded().entries;
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string ToText(const Store& store) {
    json root = json::object();
    for (const auto& [key, entry] : store.entries) {
        const json value = std::visit([](const auto& v) { return json(v); }, entry);
        root[key] = {{"type", kTypeNames[entry.index()]}, {"value", value}};
    }
    try {
        return root.dump(2);
    } catch (const json::type_error& error) {
        Debug::LogError("PlayerPrefs: invalid UTF-8 replaced while saving " + store.file.string() + " (" +
                        error.what() + ")");
        return root.dump(2, ' ', false, json::error_handler_t::replace);
    }
}

// The reason when `text` could not be written to `temp` and flushed to the disk.
std::optional<std::string> WriteFully(const fs::path& temp, const std::string& text) {
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return std::strerror(errno);
    std::optional<std::string> reason;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0 ||
        ::fsync(::fileno(out)) != 0)
        reason = std::strerror(errno);
    if (std::fclose(out) != 0 && !reason) reason = std::strerror(errno);
    return reason;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Loaded().entries[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Loaded().entries[key] = value; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Loaded().entries[key] = value; }

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().entries.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().entries.erase(key); }
void PlayerPrefs::DeleteAll() { Loaded().entries.clear(); }

void PlayerPrefs::Save() {
    const Store& store = Loaded();
    fs::path temp = store.file;
    temp += ".tmp";
    if (auto reason = WriteFully(temp, ToText(store))) {
        LogWriteError(temp, *reason);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return;
    }
    std::error_code error;
    fs::rename(temp, store.file, error);
    if (error) {
        LogWriteError(store.file, error.message());
        fs::remove(temp, error);
    }
}

void PlayerPrefs::Reload() { Load(TheStore()); }

}  // namespace Engine
