#include "platform/cloud/LocalCloud.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Debug.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kFileChunk = 64 * 1024;
constexpr const char* kJson = "application/json";
// A mode prefix, then the endpoint kind.
constexpr const char* kMode = R"((?:/[a-z]+)?)";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Sample names are plain file names: letters, digits, ".", "_" and "-", not starting with ".".
// Checked character by character: a request's name is outside input of any length.
bool IsSampleName(const std::string& name) {
    constexpr std::size_t kMaxName = 255;
    if (name.empty() || name.size() > kMaxName || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// A file of the files folder: sample names joined by "/" (a folder or two deep).
bool IsSamplePath(const std::string& path) {
    std::size_t start = 0;
    for (int depth = 0; depth < 3; ++depth) {
        const std::size_t slash = path.find('/', start);
        if (!IsSampleName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start)))
            return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
    return false;
}

// The MD5 of a file's bytes in lower-case hexadecimal; empty when it cannot be read.
std::string FileMd5(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_md5(), nullptr);
    std::vector<char> block(kFileChunk);
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
        EVP_DigestUpdate(context, block.data(), static_cast<std::size_t>(in.gcount()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}

bool HasBearerToken(const httplib::Request& request) {
    const std::string value = request.get_header_value("Authorization");
    return value.starts_with("Bearer ") && value.size() > 7;
}

}  // namespace

struct LocalCloud::State {
    fs::path data;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex lock;
    std::condition_variable released;
    Faults faults;
    bool holdOpen = false;
    bool stopping = false;
    std::vector<Request> requests;

    Faults CurrentFaults() const {
        std::lock_guard guard(lock);
        return faults;
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    // The figure last uploaded, as it came, replacing the one before.
    void KeepUpload(const std::string& body) const {
        std::error_code error;
        fs::create_directories(data / "avatar", error);
        std::ofstream(data / kUploadedFigure, std::ios::binary | std::ios::trunc) << body;
    }

    // A JSON sample with "{{base}}" read as this server's address; empty when missing.
    std::string Sample(const fs::path& relative) const {
        std::string text = ReadText(data / relative);
        ReplaceAll(text, "{{base}}", Base());
        return text;
    }

    // Every object of the catalogue whose "fileUrl" names a file of the
    // files folder gets that file's MD5 as "fileMd5", as the cloud gives it.
    std::string WithFileMd5s(const std::string& text) const {
        auto catalogue = nlohmann::ordered_json::parse(text, nullptr, false);
        if (catalogue.is_discarded()) return text;
        bool filled = false;
        std::vector<nlohmann::ordered_json*> pending{&catalogue};
        while (!pending.empty()) {
            nlohmann::ordered_json& value = *pending.back();
            pending.pop_back();
            if (value.is_object()) {
                const auto url = value.find("fileUrl");
                if (url != value.end() && url->is_string() && IsSamplePath(url->get<std::string>())) {
                    const std::string md5 = FileMd5(data / "files" / url->get<std::string>());
                    if (!md5.empty()) {
                        value["fileMd5"] = md5;
                        filled = true;
                    }
                }
            }
            if (value.is_structured())
                for (auto& item : value) pending.push_back(&item);
        }
        return filled ? catalogue.dump(2) : text;
    }

    void Record(const httplib::Request& request) {
        Request entry{request.method, request.target, {}, request.body, request.get_header_value("Range")};
        for (const auto& [key, value] : request.headers) entry.headers.emplace_back(key, value);
        std::lock_guard guard(lock);
        requests.push_back(std::move(entry));
    }

    // The server would cut a reply to the range asked for: this one goes out whole.
    static void AnswerWhole(const httplib::Request& request) { const_cast<httplib::Request&>(request).ranges.clear(); }

    // False when a fault answered the request already.
    bool Admit(const httplib::Request& request, httplib::Response& response) {
        const Faults current = CurrentFaults();
        if (current.errorStatus == 0) return true;
        AnswerWhole(request);
        response.status = current.errorStatus;
        response.set_content(R"({"code":)" + std::to_string(current.errorStatus) + R"(,"msg":"fault"})", kJson);
        return false;
    }

    void StoreReply(const std::string& dataText, httplib::Response& response) const {
        if (dataText.empty()) {
            response.status = 404;
            response.set_content(R"({"code":404,"msg":"no such app"})", kJson);
            return;
        }
        response.set_content(R"({"code":200,"msg":"success","timestamp":0,"uuid":"local","data":)" + dataText + "}",
                             kJson);
    }

    std::string StoreByPath(const std::string& packagePath) const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data / "store", error)) {
            std::string text = Sample(fs::path("store") / entry.path().filename());
            const auto record = nlohmann::json::parse(text, nullptr, false);
            if (!record.is_object()) continue;
            const auto packages = record.find("appPackageList");
            if (packages == record.end() || !packages->is_array() || packages->empty()) continue;
            const auto& first = packages->front();
            if (first.is_object() && first.value("appPackagePath", std::string()) == packagePath) return text;
        }
        return {};
    }

    // Waits while a hold is set and not released; false when the server stops.
    bool WaitWhileHeld() {
        std::unique_lock guard(lock);
        released.wait(guard, [this] { return holdOpen || stopping; });
        return !stopping;
    }

    void ServeFile(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        const fs::path path = data / "files" / name;
        std::error_code error;
        if (!IsSamplePath(name) || !fs::is_regular_file(path, error)) {
            response.status = 404;
            return;
        }
        const Faults current = CurrentFaults();
        const auto size = static_cast<std::size_t>(fs::file_size(path, error));
        if (current.ignoreRange || current.noLength) {
            AnswerWhole(request);
            response.status = 200;
        }
        auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        auto sent = std::make_shared<std::int64_t>(0);
        auto provide = [this, file, sent, current](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::vector<char> chunk(std::min(length, kFileChunk));
            file->seekg(static_cast<std::streamoff>(offset));
            file->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            std::size_t count = static_cast<std::size_t>(file->gcount());
            if (count == 0) return false;
            if (current.dropAfter >= 0 && *sent + static_cast<std::int64_t>(count) > current.dropAfter) {
                count = static_cast<std::size_t>(std::max<std::int64_t>(0, current.dropAfter - *sent));
                if (count > 0) sink.write(chunk.data(), count);
                return false;  // cuts the connection
            }
            if (current.holdAfter >= 0 && *sent + static_cast<std::int64_t>(count) > current.holdAfter) {
                const auto before = static_cast<std::size_t>(std::max<std::int64_t>(0, current.holdAfter - *sent));
                if (before > 0 && !sink.write(chunk.data(), before)) return false;
                *sent += static_cast<std::int64_t>(before);
                if (!WaitWhileHeld()) return false;
                const bool ok = sink.write(chunk.data() + before, count - before);
                *sent += static_cast<std::int64_t>(count - before);
                return ok;
            }
            *sent += static_cast<std::int64_t>(count);
            return sink.write(chunk.data(), count);
        };
        if (current.noLength) {
            auto offset = std::make_shared<std::size_t>(0);
            response.set_chunked_content_provider("application/octet-stream",
                                                  [provide, offset, size](std::size_t, httplib::DataSink& sink) {
                                                      if (*offset >= size) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::size_t before = *offset;
                                                      *offset = std::min(size, before + kFileChunk);
                                                      return provide(before, *offset - before, sink);
                                                  });
            return;
        }
        response.set_content_provider(size, "application/octet-stream", provide);
    }

    void Route() {
        // After the handler, when the body has been read; unrouted requests too.
        server.set_post_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) { Record(request); });
        server.Get(std::string(kMode) + R"(/ar/out/storeApp/previewStoreAppInfo/([^/]+)/([^/]+))",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (!Admit(request, response)) return;
                       const std::string appId = request.matches[1];
                       StoreReply(IsSampleName(appId) ? Sample(fs::path("store") / (appId + ".json")) : "", response);
                   });
        server.Get(std::string(kMode) + R"(/ar/out/storeApp/getStoreAppInfoByPath/([^/]+))",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       if (!Admit(request, response)) return;
                       StoreReply(StoreByPath(request.get_param_value("path")), response);
                   });
        server.Post(std::string(kMode) + "/mobile/v2.1/media/display",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        if (!Admit(request, response)) return;
                        const auto body = nlohmann::json::parse(request.body, nullptr, false);
                        std::string skill = body.is_object() ? body.value("skillId", std::string()) : std::string();
                        std::string text = IsSampleName(skill) ? Sample(fs::path("media") / (skill + ".json")) : "";
                        if (text.empty()) text = Sample("media/default.json");
                        response.set_content(text, kJson);
                    });
        auto avatar = [this](const fs::path& sample) {
            return [this, sample](const httplib::Request& request, httplib::Response& response) {
                if (!Admit(request, response)) return;
                if (!HasBearerToken(request)) {
                    response.status = 401;
                    response.set_content(R"({"code":401,"message":"no token"})", kJson);
                    return;
                }
                if (!sample.empty()) {
                    response.set_content(WithFileMd5s(Sample(sample)), kJson);
                    return;
                }
                KeepUpload(request.body);
                const std::string reply = CurrentFaults().figureReply;
                response.set_content(reply.empty() ? R"({"code":0,"message":"ok","resultCode":"0"})" : reply, kJson);
            };
        };
        server.Get(std::string(kMode) + "/cloud/v1/api/resources/figures", avatar("avatar/figures.json"));
        server.Post(std::string(kMode) + "/cloud/v1/api/figures", avatar({}));
        server.Get(R"(/files/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            if (Admit(request, response)) ServeFile(request, response);
        });
    }
};

LocalCloud::LocalCloud(std::string dataFolder) : m_State(std::make_unique<State>()) {
    m_State->data = std::move(dataFolder);
    m_State->server.set_keep_alive_max_count(1);
    m_State->Route();
}

LocalCloud::~LocalCloud() {
    {
        std::lock_guard guard(m_State->lock);
        m_State->stopping = true;
    }
    m_State->released.notify_all();
    m_State->server.stop();
    if (m_State->thread.joinable()) m_State->thread.join();
}

bool LocalCloud::Start() {
    m_State->port = m_State->server.bind_to_any_port("127.0.0.1");
    if (m_State->port <= 0) {
        Engine::Debug::LogError("LocalCloud: no port on 127.0.0.1 could be bound");
        return false;
    }
    m_State->thread = std::thread([state = m_State.get()] { state->server.listen_after_bind(); });
    // Serving begins on the thread; requests before that would be refused.
    while (!m_State->server.is_running()) std::this_thread::yield();
    return true;
}

std::string LocalCloud::BaseUrl() const { return m_State->Base(); }

void LocalCloud::SetFaults(const Faults& faults) {
    std::lock_guard guard(m_State->lock);
    m_State->faults = faults;
    m_State->holdOpen = false;
}

void LocalCloud::Release() {
    {
        std::lock_guard guard(m_State->lock);
        m_State->holdOpen = true;
    }
    m_State->released.notify_all();
}

std::vector<LocalCloud::Request> LocalCloud::Requests() const {
    std::lock_guard guard(m_State->lock);
    return m_State->requests;
}

}  // namespace Platform
