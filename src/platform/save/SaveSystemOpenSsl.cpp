/*
 * Keeps JSON save files encrypted on disk and mirrored in memory. The four public calls go through
 * Content, which checks the file name and, on first use, fills m_Files from ReadFromDisk. A change
 * is made on a copy, encoded and written by Replace, and reaches m_Files after the write has
 * succeeded. Reading and writing both need TheKey, which loads or makes the key once and holds it
 * in m_Key. m_Files and m_Key are shared without a lock, so calls must not overlap.
 */
#include "platform/save/SaveSystemOpenSsl.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/LocalFiles.h"
#include "engine/base/RegularFile.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

void LogError(const std::string& text) { Engine::Debug::LogError("SaveSystem: " + text); }

// A file name is a relative path that stays inside the data folder.
bool IsSafeName(const std::string& name) {
    // The empty test comes first because front() on an empty string is undefined. Leading slashes
    // are tested apart from is_absolute: on Windows "/x" has no drive and does not count as
    // absolute, and on POSIX "\x" is an ordinary relative name.
    return !name.empty() && !fs::path(name).is_absolute() && name.front() != '/' && name.front() != '\\' &&
           !Engine::HasParentSegment(name);
}

}  // namespace

SaveSystemOpenSsl::SaveSystemOpenSsl(fs::path folder, FileWriter writer)
    : m_Folder(std::move(folder)), m_Writer(std::move(writer)) {}

Engine::ErrorOr<void> SaveSystemOpenSsl::WriteReplacing(const fs::path& path, std::string_view bytes) {
    std::error_code fault;
    // An existing folder is no error here, so this can run before every write.
    fs::create_directories(path.parent_path(), fault);
    if (fault) return Engine::Error{fault.message()};
    // Mode 0600 lets the owner read and write and gives nobody else access. It matters most for
    // the key, which goes through this same path.
    return Engine::AtomicFileWrite::Replace(path, bytes, 0600, m_Writer);
}

void SaveSystemOpenSsl::KeepAside(const fs::path& path, const std::string& reason) {
    fs::path aside = path;
    aside += ".corrupt";
    std::error_code fault;
    // On POSIX a rename silently replaces an existing target, so a free name is looked for first.
    // With "a.sav.corrupt" and "a.sav.corrupt.1" both taken, n reaches 2 and "a.sav.corrupt.2" is
    // used. Each round starts again from path, so the suffixes do not pile up.
    for (int n = 1; fs::exists(aside, fault) || fault; ++n) {
        aside = path;
        aside += ".corrupt." + std::to_string(n);
    }
    fs::rename(path, aside, fault);
    if (fault) {
        LogError(path.string() + " cannot be read (" + reason + ") nor kept aside (" + fault.message() +
                 "); it reads as empty");
        return;
    }
    LogError(path.string() + " cannot be read (" + reason + "); kept aside as " + aside.filename().string() +
             "; it reads as empty");
}

// The outcome matters beyond the bytes: after Missing or KeptAside TheKey goes on to make a new
// key, after Unreadable it gives up, because the old key still lies in place and may be readable
// later.
SaveSystemOpenSsl::DiskBytes SaveSystemOpenSsl::ReadBytes(const fs::path& path, const std::string& what,
                                                          const std::string& then) {
    auto unreadable = [&](const std::string& reason) {
        LogError(what + " cannot be read (" + reason + ")" + then);
        return DiskBytes{DiskBytes::Outcome::Unreadable, {}};
    };
    auto keptAside = [&](const std::string& reason) {
        KeepAside(path, reason);
        return DiskBytes{DiskBytes::Outcome::KeptAside, {}};
    };
    // The kind is judged before the file is opened, so that a FIFO is never
    // opened; RegularFile judges again by what it opened, without waiting.
    std::error_code fault;
    const fs::file_status status = fs::status(path, fault);
    // A missing file may set the error code as well, so this test must come before the one on
    // fault; otherwise an ordinary first start would be logged as a read failure.
    if (status.type() == fs::file_type::not_found) return {DiskBytes::Outcome::Missing, {}};
    if (fault) return unreadable(fault.message());
    if (!fs::is_regular_file(status)) return keptAside("not a regular file");
    Engine::RegularFile file(path.string());
    switch (file.state()) {
        // The file can vanish or be exchanged between the status call and the open, so Missing and
        // NotRegular are answered a second time here.
        case Engine::RegularFile::State::Missing: return {DiskBytes::Outcome::Missing, {}};
        case Engine::RegularFile::State::NotRegular: return keptAside("not a regular file");
        case Engine::RegularFile::State::Unreadable: return unreadable(file.error());
        case Engine::RegularFile::State::Open: break;
    }
    // The size is judged before the buffer below is allocated, so an oversized file costs no
    // memory. A file of exactly the limit is accepted. The shift by 20 turns bytes into whole MiB
    // for the log: 3145728 gives 3.
    if (file.size() > SaveFileCodec::kMaximumSize)
        return keptAside("larger than " + std::to_string(SaveFileCodec::kMaximumSize >> 20) + " MiB");
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    if (!file.Read(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size())))
        return unreadable("a read error");
    return {DiskBytes::Outcome::Read, std::move(bytes)};
}

bool SaveSystemOpenSsl::KeyLeavesFolder(const fs::path& path) const {
    std::error_code fault;
    // This looks at the link itself, not at its target. A plain file or a missing one is no link
    // and passes, which lets TheKey make the first key.
    if (!fs::is_symlink(path, fault)) return false;
    const fs::path folder = fs::weakly_canonical(m_Folder, fault);
    // The second resolution is skipped after a failure of the first, since it would overwrite
    // fault and hide it.
    const fs::path target = fault ? fs::path() : fs::weakly_canonical(path, fault);
    // The paths are compared part by part, not by character. With the folder /data/app, the target
    // /data/app/keys/k matches every folder part and stays inside, while /data/app2/k differs at
    // "app2" and is refused. A path that cannot be resolved counts as leading out.
    if (!fault && std::mismatch(folder.begin(), folder.end(), target.begin(), target.end()).first == folder.end())
        return false;
    LogError("the key " + path.string() + " is a link out of the data folder; refused, nothing is read or saved");
    return true;
}

bool SaveSystemOpenSsl::KeepKeyPrivate(const fs::path& path) {
    constexpr fs::perms kShared = fs::perms::group_all | fs::perms::others_all;
    std::error_code fault;
    const fs::perms mode = fs::status(path, fault).permissions();
    // The mask covers the bits of group and others. Mode 0600 leaves nothing and passes; 0644
    // leaves 0044, so the mode is set to 0600 below. A mode that cannot be read is refused like
    // one that cannot be changed.
    if (!fault && (mode & kShared) == fs::perms::none) return true;
    if (!fault) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fault);
    if (fault) {
        LogError("the key " + path.string() + " may be read by others and cannot be made owner-only (" +
                 fault.message() + "); refused, nothing is read or saved");
        return false;
    }
    Engine::Debug::LogWarning("SaveSystem: the key " + path.string() +
                              " could be read by others; it is owner-only now");
    return true;
}

// Gives the key, or null when there is none to use; then reads come back empty and Replace fails.
// A failure is not remembered, so the next call tries again. The pointer leads into m_Key and
// lives as long as this object.
const SaveFileCodec::Key* SaveSystemOpenSsl::TheKey() {
    if (m_Key) return &*m_Key;
    const fs::path path = m_Folder / kKeyFile;
    if (KeyLeavesFolder(path)) return nullptr;
    DiskBytes read = ReadBytes(path, "the key " + path.string(), "");
    // A key that exists but cannot be read must not be replaced: the files encrypted with it could
    // not be decrypted with a new one.
    if (read.outcome == DiskBytes::Outcome::Unreadable) return nullptr;
    if (read.outcome == DiskBytes::Outcome::Read && read.bytes.size() == SaveFileCodec::kKeySize) {
        if (!KeepKeyPrivate(path)) return nullptr;
        m_Key.emplace();
        std::copy(read.bytes.begin(), read.bytes.end(), m_Key->begin());
        return &*m_Key;
    }
    // A key file of the wrong size, an empty one included, was read without error and is still in
    // place. After KeptAside, ReadBytes has already dealt with it.
    if (read.outcome == DiskBytes::Outcome::Read)
        KeepAside(path, "not a key of " + std::to_string(SaveFileCodec::kKeySize) + " bytes");
    Engine::ErrorOr<SaveFileCodec::Key> key = SaveFileCodec::NewKey();
    if (!key) {
        LogError(key.error());
        return nullptr;
    }
    const SaveFileCodec::Key& made = key.value();
    Engine::ErrorOr<void> written =
        WriteReplacing(path, std::string_view(reinterpret_cast<const char*>(made.data()), made.size()));
    // m_Key is set after the key is on disk. Were a key used that was never written, the files
    // saved with it would be lost to the next run.
    if (!written) {
        LogError("the key " + path.string() + " cannot be written (" + written.error() + ")");
        return nullptr;
    }
    m_Key = made;
    return &*m_Key;
}

nlohmann::json SaveSystemOpenSsl::ReadFromDisk(const std::string& name) {
    const fs::path path = m_Folder / name;
    DiskBytes read = ReadBytes(path, path.string(), "; it reads as empty");
    // Leaving before TheKey means that a load from a fresh folder makes no key file.
    if (read.outcome != DiskBytes::Outcome::Read) return nlohmann::json::object();
    const SaveFileCodec::Key* key = TheKey();
    if (!key) return nlohmann::json::object();
    Engine::ErrorOr<nlohmann::json> content = SaveFileCodec::Decode(read.bytes, *key);
    if (!content) {
        // Moving the damaged file away keeps the next save under this name from overwriting its
        // bytes.
        KeepAside(path, content.error());
        return nlohmann::json::object();
    }
    return content.TakeValue();
}

// The pointer stays valid while other files are loaded, because unordered_map does not move its
// elements when it grows. An empty result is kept too, so a missing file is looked for on disk
// once.
nlohmann::json* SaveSystemOpenSsl::Content(const std::string& file) {
    const std::string name = FileText(file);
    if (!IsSafeName(name)) {
        LogError("the file name \"" + name + "\" leaves the data folder; refused");
        return nullptr;
    }
    auto found = m_Files.find(name);
    if (found == m_Files.end()) found = m_Files.emplace(name, ReadFromDisk(name)).first;
    return &found->second;
}

bool SaveSystemOpenSsl::Replace(const std::string& name, const nlohmann::json& content) {
    const SaveFileCodec::Key* key = TheKey();
    if (!key) return false;
    Engine::ErrorOr<std::string> bytes = SaveFileCodec::Encode(content, *key);
    // A failed encoding is turned into the same kind of result as a failed write, so one log line
    // below serves both.
    Engine::ErrorOr<void> written =
        bytes ? WriteReplacing(m_Folder / name, bytes.value()) : Engine::Error{bytes.error()};
    if (written) return true;
    LogError((m_Folder / name).string() + " cannot be written (" + written.error() + "); it keeps its old content");
    return false;
}

bool SaveSystemOpenSsl::SaveValue(const std::string& key, nlohmann::json value, const std::string& file) {
    nlohmann::json* content = Content(file);
    if (!content) return false;
    // The change is made on a copy so that a failed write leaves memory equal to what the disk
    // still holds.
    nlohmann::json changed = *content;
    changed[key] = std::move(value);
    // Replace does not check the name itself; it relies on Content having accepted the same one
    // above.
    if (!Replace(FileText(file), changed)) return false;
    *content = std::move(changed);
    return true;
}

// Returns a copy, so the caller's changes do not reach the memory copy. A refused file name and an
// absent key both give nullopt.
std::optional<nlohmann::json> SaveSystemOpenSsl::LoadValue(const std::string& key, const std::string& file) {
    nlohmann::json* content = Content(file);
    if (!content) return std::nullopt;
    auto found = content->find(key);
    if (found == content->end()) return std::nullopt;
    return *found;
}

bool SaveSystemOpenSsl::KeyExists(const std::string& key, const std::string& file) {
    nlohmann::json* content = Content(file);
    return content && content->contains(key);
}

bool SaveSystemOpenSsl::DeleteKey(const std::string& key, const std::string& file) {
    nlohmann::json* content = Content(file);
    if (!content) return false;
    // An absent key already is the wanted result: it counts as success, with nothing written and
    // no file created.
    if (!content->contains(key)) return true;
    nlohmann::json changed = *content;
    changed.erase(key);
    if (!Replace(FileText(file), changed)) return false;
    *content = std::move(changed);
    return true;
}

SaveSystem& SaveSystem::Instance() {
    static std::unique_ptr<SaveSystemOpenSsl> s_Instance;
    const std::string& folder = Engine::Application::persistentDataPath();
    // A changed data path makes a new instance, which drops the old one's files and key from
    // memory; a reference taken earlier is then no longer valid. Paths are compared as written, so
    // "/a" and "/a/" count as different folders.
    if (!s_Instance || s_Instance->Folder() != fs::path(folder))
        s_Instance = std::make_unique<SaveSystemOpenSsl>(folder);
    return *s_Instance;
}

}  // namespace Platform
