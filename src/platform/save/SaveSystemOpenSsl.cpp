#include "platform/save/SaveSystemOpenSsl.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/base/LocalFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

void LogError(const std::string& text) { Engine::Debug::LogError("SaveSystem: " + text); }

// A file name is a relative path that stays inside the data folder.
bool IsSafeName(const std::string& name) {
    return !name.empty() && !fs::path(name).is_absolute() && name.front() != '/' && name.front() != '\\' &&
           !Engine::HasParentSegment(name);
}

struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SaveSystemOpenSsl::SaveSystemOpenSsl(fs::path folder, FileWriter writer)
    : m_Folder(std::move(folder)), m_Writer(std::move(writer)) {}

bool SaveSystemOpenSsl::WriteWholeFile(const fs::path& path, std::string_view bytes, std::string& error) {
    FileCloser file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    while (!bytes.empty()) {
        ssize_t written = ::write(file.fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool SaveSystemOpenSsl::WriteReplacing(const fs::path& path, std::string_view bytes, std::string& error) {
    std::error_code fault;
    fs::create_directories(path.parent_path(), fault);
    if (fault) {
        error = fault.message();
        return false;
    }
    fs::path temp = path;
    temp += ".tmp";
    if (!m_Writer(temp, bytes, error)) {
        fs::remove(temp, fault);
        return false;
    }
    fs::rename(temp, path, fault);
    if (fault) {
        error = fault.message();
        fs::remove(temp, fault);
        return false;
    }
    return true;
}

void SaveSystemOpenSsl::KeepAside(const fs::path& path, const std::string& reason) {
    fs::path aside = path;
    aside += ".corrupt";
    std::error_code fault;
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

const SaveFileCodec::Key* SaveSystemOpenSsl::TheKey() {
    if (m_Key) return &*m_Key;
    const fs::path path = m_Folder / kKeyFile;
    Engine::ErrorOr<std::optional<std::string>> read = Engine::ReadWholeFile(path.string());
    if (!read) {
        LogError("the key " + path.string() + " cannot be read (" + read.error() + ")");
        return nullptr;
    }
    const std::optional<std::string>& bytes = read.value();
    if (bytes && bytes->size() == SaveFileCodec::kKeySize) {
        m_Key.emplace();
        std::copy(bytes->begin(), bytes->end(), m_Key->begin());
        return &*m_Key;
    }
    if (bytes) KeepAside(path, "not a key of " + std::to_string(SaveFileCodec::kKeySize) + " bytes");
    Engine::ErrorOr<SaveFileCodec::Key> key = SaveFileCodec::NewKey();
    if (!key) {
        LogError(key.error());
        return nullptr;
    }
    const SaveFileCodec::Key& made = key.value();
    std::string error;
    if (!WriteReplacing(path, std::string_view(reinterpret_cast<const char*>(made.data()), made.size()), error)) {
        LogError("the key " + path.string() + " cannot be written (" + error + ")");
        return nullptr;
    }
    m_Key = made;
    return &*m_Key;
}

nlohmann::json SaveSystemOpenSsl::ReadFromDisk(const std::string& name) {
    const fs::path path = m_Folder / name;
    Engine::ErrorOr<std::optional<std::string>> bytes = Engine::ReadWholeFile(path.string());
    if (!bytes) {
        LogError(path.string() + " cannot be read (" + bytes.error() + "); it reads as empty");
        return nlohmann::json::object();
    }
    if (!bytes.value()) return nlohmann::json::object();
    const SaveFileCodec::Key* key = TheKey();
    if (!key) return nlohmann::json::object();
    Engine::ErrorOr<nlohmann::json> content = SaveFileCodec::Decode(*bytes.value(), *key);
    if (!content) {
        KeepAside(path, content.error());
        return nlohmann::json::object();
    }
    return content.TakeValue();
}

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
    std::string error = bytes ? std::string() : bytes.error();
    if (bytes && WriteReplacing(m_Folder / name, bytes.value(), error)) return true;
    LogError((m_Folder / name).string() + " cannot be written (" + error + "); it keeps its old content");
    return false;
}

bool SaveSystemOpenSsl::SaveValue(const std::string& key, nlohmann::json value, const std::string& file) {
    nlohmann::json* content = Content(file);
    if (!content) return false;
    nlohmann::json changed = *content;
    changed[key] = std::move(value);
    if (!Replace(FileText(file), changed)) return false;
    *content = std::move(changed);
    return true;
}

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
    if (!s_Instance || s_Instance->Folder() != fs::path(folder))
        s_Instance = std::make_unique<SaveSystemOpenSsl>(folder);
    return *s_Instance;
}

}  // namespace Platform
