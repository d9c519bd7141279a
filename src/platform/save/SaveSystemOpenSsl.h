#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/save/SaveFileCodec.h"
#include "platform/save/SaveSystem.h"

namespace Platform {

// The save files of one data folder, encrypted with AES-256-GCM through
// OpenSSL (SaveFileCodec). The key is made on first need from the system's
// random source and kept in the data folder as "SaveKey.bin"; a key file
// that is not a key is kept aside like a damaged save file and a new key is
// made. Each file is read once, on first use, and kept in memory; a write
// replaces the file on disk before it changes the memory copy.
//
// A file that fails to decrypt or parse is renamed to "<name>.corrupt" (or
// "<name>.corrupt.1", ".2", … when that name is taken) and reads as empty.
//
// WriteFile writes a temporary file; it is replaceable so that a test can
// stop a write half-way, as a crash would.
class SaveSystemOpenSsl : public SaveSystem {
public:
    static constexpr const char* kKeyFile = "SaveKey.bin";

    // Writes `bytes` to `path` whole, or sets `error` and returns false.
    using FileWriter =
        std::function<bool(const std::filesystem::path& path, std::string_view bytes, std::string& error)>;

    explicit SaveSystemOpenSsl(std::filesystem::path folder, FileWriter writer = &WriteWholeFile);

    bool SaveValue(const std::string& key, nlohmann::json value, const std::string& file = {}) override;
    std::optional<nlohmann::json> LoadValue(const std::string& key, const std::string& file = {}) override;
    bool KeyExists(const std::string& key, const std::string& file = {}) override;
    bool DeleteKey(const std::string& key, const std::string& file = {}) override;

    const std::filesystem::path& Folder() const { return m_Folder; }

    // Writes and syncs the file through POSIX calls.
    static bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

private:
    // The content of a file, read on first use; nothing for a refused name.
    nlohmann::json* Content(const std::string& file);
    nlohmann::json ReadFromDisk(const std::string& name);
    // Replaces the file with `content` through a temporary file.
    bool Replace(const std::string& name, const nlohmann::json& content);
    bool WriteReplacing(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    const SaveFileCodec::Key* TheKey();
    void KeepAside(const std::filesystem::path& path, const std::string& reason);

    std::filesystem::path m_Folder;
    FileWriter m_Writer;
    std::optional<SaveFileCodec::Key> m_Key;
    std::unordered_map<std::string, nlohmann::json> m_Files;
};

}  // namespace Platform
