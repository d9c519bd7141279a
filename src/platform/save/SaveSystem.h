#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Platform {

// The app's typed key-value save files under its data folder
// (docs/SAVE_FILES.md). A file is named by its path relative to the data
// folder ("LocalStoreInfo.es3", "Browser/Fav.es3"); an empty name is the
// default file "SaveFile.es3". A value is any JSON value: numbers, texts,
// flags, lists and records (a record type with nlohmann's to_json and
// from_json).
//
// Every file is encrypted and authenticated under the one key of the
// install. Each Save or DeleteKey writes the whole file again, through a
// temporary file renamed over the old one, so a crash leaves the old or the
// new file whole. A file that cannot be decrypted or parsed is logged, kept
// aside under another name and reads as empty. A name that leaves the data
// folder (absolute, or with a ".." segment) is refused with a log line:
// nothing is saved under it and it reads as empty.
//
// Main thread only.
class SaveSystem {
public:
    static constexpr const char* kDefaultFile = "SaveFile.es3";

    virtual ~SaveSystem() = default;

    // Stores `value` under `key`, replacing what was there. False (with a
    // log line) when the file could not be written; the file keeps its old
    // content then.
    virtual bool SaveValue(const std::string& key, nlohmann::json value, const std::string& file = {}) = 0;
    // The value under `key`, or nothing.
    virtual std::optional<nlohmann::json> LoadValue(const std::string& key, const std::string& file = {}) = 0;
    virtual bool KeyExists(const std::string& key, const std::string& file = {}) = 0;
    // Removes `key` (nothing to do when absent). False when the file could
    // not be written.
    virtual bool DeleteKey(const std::string& key, const std::string& file = {}) = 0;

    template <class T>
    bool Save(const std::string& key, const T& value, const std::string& file = {}) {
        return SaveValue(key, nlohmann::json(value), file);
    }

    // The value under `key` as a T; `defaultValue` when absent, or (with a
    // log line) when the saved value is not a T.
    template <class T>
    T Load(const std::string& key, T defaultValue, const std::string& file = {}) {
        std::optional<nlohmann::json> value = LoadValue(key, file);
        if (!value) return defaultValue;
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception& error) {
            Engine::Debug::LogError("SaveSystem.Load: the value of \"" + key + "\" in " + FileText(file) +
                                    " is not of the asked type (" + error.what() + ")");
            return defaultValue;
        }
    }

    // The save files of the current data folder, made on first use and made
    // again when the data folder changes.
    static SaveSystem& Instance();

protected:
    static std::string FileText(const std::string& file) { return file.empty() ? kDefaultFile : file; }
};

}  // namespace Platform
