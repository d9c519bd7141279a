#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/AtomicFileWrite.h"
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
// A file that fails to decrypt or parse, is larger than a save file can be or
// is not a regular file (a folder, a FIFO: never opened) is renamed to
// "<name>.corrupt" (or "<name>.corrupt.1", ".2", … when that name is taken)
// and reads as empty. The key is kept owner-only (a key others may read is
// made so, with a log line); a key that is a link out of the data folder is
// refused, and nothing is read or saved under it.
//
// Files are replaced through AtomicFileWrite; the writer of their bytes is
// replaceable so that a test can stop a write half-way, as a crash would.
class SaveSystemOpenSsl : public SaveSystem {
public:
    static constexpr const char* kKeyFile = "SaveKey.bin";

    using FileWriter = Engine::AtomicFileWrite::ContentWriter;

    explicit SaveSystemOpenSsl(std::filesystem::path folder, FileWriter writer = &Engine::AtomicFileWrite::WriteAll);

    bool SaveValue(const std::string& key, nlohmann::json value, const std::string& file = {}) override;
    std::optional<nlohmann::json> LoadValue(const std::string& key, const std::string& file = {}) override;
    bool KeyExists(const std::string& key, const std::string& file = {}) override;
    bool DeleteKey(const std::string& key, const std::string& file = {}) override;

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    // The content of a file, read on first use; nothing for a refused name.
    nlohmann::json* Content(const std::string& file);
    nlohmann::json ReadFromDisk(const std::string& name);
    struct DiskBytes {
        enum class Outcome { Read, Missing, KeptAside, Unreadable } outcome;
        std::string bytes;  // when Read
    };
    // A file of the folder, read only when it is a regular file no larger
    // than a save file can be; otherwise kept aside (logged). A file that
    // cannot be read is logged as "<what> cannot be read (<reason>)<then>".
    DiskBytes ReadBytes(const std::filesystem::path& path, const std::string& what, const std::string& then);
    // Replaces the file with `content` through a temporary file.
    bool Replace(const std::string& name, const nlohmann::json& content);
    Engine::ErrorOr<void> WriteReplacing(const std::filesystem::path& path, std::string_view bytes);
    const SaveFileCodec::Key* TheKey();
    // Whether the key file is a link that leads out of the folder (logged).
    bool KeyLeavesFolder(const std::filesystem::path& path) const;
    // Makes the key file owner-only when others may read it (logged); false
    // when that cannot be done.
    static bool KeepKeyPrivate(const std::filesystem::path& path);
    void KeepAside(const std::filesystem::path& path, const std::string& reason);

    std::filesystem::path m_Folder;
    FileWriter m_Writer;
    std::optional<SaveFileCodec::Key> m_Key;
    std::unordered_map<std::string, nlohmann::json> m_Files;
};

}  // namespace Platform
