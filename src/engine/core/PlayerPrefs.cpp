#include "engine/core/PlayerPrefs.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/base/AtomicFileWrite.h"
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
    fs::path file;  // the file itself, past any symbolic links to it
    // Set when an unreadable file could not be kept aside: a save would lose it.
    std::optional<std::string> saveBlocked;
    std::map<std::string, Entry> entries;
};

Store& TheStore() {
    static Store store;
    return store;
}

void LogReadError(const fs::path& file, const std::string& reason) {
    Debug::LogError("PlayerPrefs: cannot read " + file.string() + ": " + reason + "; starting without it");
}

// Follows symbolic links (relative ones from their own folder), so that a
// save replaces the file a link names and leaves the link as it is.
fs::path Resolved(fs::path file) {
    constexpr int kMaxLinks = 40;
    std::error_code error;
    for (int i = 0; i < kMaxLinks && fs::is_symlink(file, error); ++i) {
        const fs::path target = fs::read_symlink(file, error);
        if (error) break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// Moves a file that exists but cannot be read out of the way of the next
// save, under the first free name "<file>.unreadable-N". The new name, or the
// reason it could not be moved.
std::variant<fs::path, std::string> KeepAside(const fs::path& file) {
    constexpr int kMaxCopies = 1000;
    std::error_code error;
    for (int n = 1; n <= kMaxCopies; ++n) {
        fs::path aside = file;
        aside += ".unreadable-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(aside, error))) continue;
        fs::rename(file, aside, error);
        if (error) return error.message();
        return aside;
    }
    return std::string("every name up to .unreadable-") + std::to_string(kMaxCopies) + " is taken";
}

// Logs why an existing preferences file cannot be read and keeps it aside,
// so that the next save does not replace the user's settings.
void RefuseFile(Store& store, const std::string& reason) {
    auto kept = KeepAside(store.file);
    if (const auto* aside = std::get_if<fs::path>(&kept)) {
        LogReadError(store.file, reason + "; kept it as " + aside->string());
        return;
    }
    store.saveBlocked = std::get<std::string>(kept);
    LogReadError(store.file,
                 reason + "; it could not be kept aside (" + *store.saveBlocked + "), so it will not be replaced");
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

// The text of the store's file; nothing when there is none or it cannot be
// read (logged; a regular file is kept aside).
std::optional<std::string> ReadText(Store& store) {
    const fs::path& file = store.file;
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
        RefuseFile(store, std::strerror(errno));
        return std::nullopt;
    }
    std::string text;
    std::array<char, 4096> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        text.append(block.data(), static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        RefuseFile(store, std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

void Load(Store& store) {
    store.entries.clear();
    store.file = Resolved(fs::path(Application::persistentDataPath()) / kFileName);
    store.saveBlocked.reset();
    store.loaded = true;
    const std::optional<std::string> text = ReadText(store);
    if (!text) return;
    // The parser takes a NUL for the end of the text; what follows one would be lost.
    if (const size_t nul = text->find('\0'); nul != std::string::npos) {
        RefuseFile(store, "a NUL byte at " + std::to_string(nul));
        return;
    }
    json root;
    try {
        root = json::parse(*text);
    } catch (const json::exception& error) {  // a syntax error, or a number out of range (1e400)
        RefuseFile(store, std::string("not valid JSON (") + error.what() + ")");
        return;
    }
    if (!root.is_object()) {
        RefuseFile(store, "not a JSON object");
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

// A new file is owner-only; a replaced one keeps its mode.
mode_t ModeFor(const fs::path& file) {
    struct stat existing {};
    return ::stat(file.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0600;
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

bool PlayerPrefs::Save() {
    const Store& store = Loaded();
    if (store.saveBlocked) {
        LogWriteError(store.file, "the unreadable file there could not be kept aside (" + *store.saveBlocked + ")");
        return false;
    }
    if (ErrorOr<void> written = AtomicFileWrite::Replace(store.file, ToText(store), ModeFor(store.file)); !written) {
        LogWriteError(store.file, written.error());
        return false;
    }
    return true;
}

void PlayerPrefs::Reload() { Load(TheStore()); }

}  // namespace Engine
