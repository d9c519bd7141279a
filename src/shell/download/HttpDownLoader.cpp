/*
 * Downloads a list of addresses one after another in a coroutine and keeps a map from stored name
 * to address, mirrored in a text file. Awake sets the paths and reads that file; a run skips what
 * the map and the disk both hold, fetches the rest through one Downloader at a time, then writes
 * the file and removes stale names. The name is computed from the address each time, so a stored
 * file can be read back without consulting the map. The map, the progress and the downloader list
 * are shared by these steps without a lock.
 */
#include "shell/download/HttpDownLoader.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

#include "engine/base/AtomicFileWrite.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/util/MD5.h"
#include "shell/download/Downloader.h"

namespace Nimbo {
namespace fs = std::filesystem;
namespace {

// md5 cuts to this length and IsStoredName checks for it, so the two must change together.
constexpr std::size_t kStoredNameLength = 16;
// The longest line of resconfig.txt kept ("name,address"); the address comes from the cloud.
constexpr std::size_t kMaxLineLength = 8192;

// The next line of `in` without its end; a line longer than kMaxLineLength
// is read through but not kept (`tooLong`). False at the end of the file.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < kMaxLineLength)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
    // A last line without a line break still counts: "ab" at the end of the file returns true with
    // "ab", and the next call returns false.
    return any;
}

// Lowercase digits only, so a name that passes has no dot or path separator. CheckConfigInfo
// relies on this before it builds a path to delete.
bool IsStoredName(const std::string& name) {
    return name.size() == kStoredNameLength && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::vector<std::string> Names(const std::map<std::string, std::string>& entries) {
    std::vector<std::string> names;
    for (const auto& [name, address] : entries) names.push_back(name);
    return names;
}

}  // namespace

HttpDownLoader& HttpDownLoader::Instance() {
    if (HttpDownLoader* live = instance.Get()) return *live;
    Engine::GameObject* object = Engine::GameObject::Create("HttpDownLoader");
    HttpDownLoader* created = object->AddComponent<HttpDownLoader>();
    instance = Engine::Ref<HttpDownLoader>(created);
    return *created;
}

// The order matters: the list file's path is built from NET_RES_PATH, and ReadConfigInfo uses
// both.
void HttpDownLoader::Awake() {
    NetConst::NET_RES_PATH = Engine::Application::persistentDataPath();
    m_ResConfigFile = NetConst::NET_RES_PATH + "/resconfig.txt";
    Engine::Debug::Log("local persistenData:" + NetConst::NET_RES_PATH);
    ReadConfigInfo();
}

HttpDownLoader::~HttpDownLoader() = default;

std::string HttpDownLoader::md5(const std::string& source) {
    return VadevFramework::MD5::Get(source).substr(0, kStoredNameLength);
}

std::string HttpDownLoader::StoredPath(const std::string& name) const { return NetConst::NET_RES_PATH + "/" + name; }

// A missing list file yields no lines and leaves the map as it was, which makes a first start look
// like an empty list.
void HttpDownLoader::ReadConfigInfo() {
    std::error_code error;
    fs::create_directories(NetConst::NET_RES_PATH, error);
    std::ifstream in(m_ResConfigFile, std::ios::binary);
    std::string line;
    bool tooLong = false;
    while (ReadBoundedLine(in, line, tooLong)) {
        if (tooLong) {
            Engine::Debug::LogWarning("HttpDownLoader: a line of resconfig.txt longer than " +
                                      std::to_string(kMaxLineLength) + " characters is skipped");
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The address may hold commas of its own: the name ends at the first.
        const auto comma = line.find(',');
        const std::string name = comma == std::string::npos ? std::string() : line.substr(0, comma);
        // A line without a comma has an empty name and is refused here, so the substr below always
        // has a real comma position. For a repeated name the first line wins.
        if (!IsStoredName(name) || m_ResConfigInfos.contains(name)) {
            Engine::Debug::LogWarning("HttpDownLoader: a damaged line of resconfig.txt is skipped");
            continue;
        }
        m_ResConfigInfos[name] = line.substr(comma + 1);
    }
    Engine::Debug::Log("读取配置文件...:" + std::to_string(m_ResConfigInfos.size()));
    // The names known at the start, which CheckConfigInfo later compares with those of the
    // finished run.
    if (!m_ResConfigInfos.empty()) m_OldBundleAssets = Names(m_ResConfigInfos);
}

// A null or empty list starts no run, so none of the callbacks is called, the finish callback
// included.
void HttpDownLoader::StartDownLoadResources(std::shared_ptr<LoadInfo> info) {
    const std::size_t count = info ? info->urls.size() : 0;
    Engine::Debug::Log("info.urls.count:" + std::to_string(count));
    if (count > 0) download = StartCoroutine(DownLoadSaveResources(std::move(info)));
}

void HttpDownLoader::StopDownLoad() {
    // The coroutine is stopped first: it holds a plain pointer to the current downloader, which
    // clear() frees.
    StopCoroutine(download);
    for (auto& downloader : downloaders) downloader->Dispose();
    downloaders.clear();
}

// A failed address calls failedCallBack and the run goes on with the next, so finishCallBack means
// that the list was worked through, not that each file arrived.
Engine::Routine HttpDownLoader::DownLoadSaveResources(std::shared_ptr<LoadInfo> info) {
    m_DownLoadProgress = 0;
    if (info->beforeLoadCallBack) info->beforeLoadCallBack();
    // Copied after beforeLoadCallBack, so changes made there count, while later changes to
    // info->urls cannot disturb the loop.
    const std::vector<std::string> urls = info->urls;
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        // The name, the comma and the address must fit in one line, or ReadBoundedLine would drop
        // the entry at the next start. The longest address accepted is 8192 - 17 = 8175
        // characters.
        if (kStoredNameLength + 1 + url.size() > kMaxLineLength) {
            Engine::Debug::LogError("HttpDownLoader: an address of " + std::to_string(url.size()) +
                                    " characters is too long to be kept: not fetched");
            if (info->failedCallBack) info->failedCallBack();
            continue;
        }
        const std::string name = md5(url);
        std::error_code error;
        // Both are required: a file without an entry may not be the finished result of a fetch,
        // and an entry without its file has nothing to hand back.
        if (m_ResConfigInfos.contains(name) && fs::exists(StoredPath(name), error)) continue;
        Tovin::Net::Downloader* loader = nullptr;
        try {
            downloaders.push_back(std::make_unique<Tovin::Net::Downloader>(url, StoredPath(name), true));
            loader = downloaders.back().get();
        } catch (const std::exception& failure) {
            Engine::Debug::LogError(std::string("下载异常:") + failure.what());
            if (info->failedCallBack) info->failedCallBack();
            continue;
        }
        while (!loader->isDone()) {
            m_OldProgress = loader->progress();
            co_yield Engine::WaitForEndOfFrame{};
            // Each address has an equal share of the whole, whatever its size. With 4 addresses, a
            // file that goes from 0.2 to 0.6 during the frame adds 0.4 / 4 = 0.1.
            m_DownLoadProgress += (loader->progress() - m_OldProgress) / static_cast<float>(urls.size());
            if (info->progress) info->progress(m_DownLoadProgress);
        }
        if (const auto failure = loader->error()) {
            Engine::Debug::LogError("loader.error:" + *failure + "------请求的地址是：" + url);
            if (info->failedCallBack) info->failedCallBack();
        } else {
            Engine::Debug::LogWarning("下载完成:" + url);
            m_ResConfigInfos[name] = url;
        }
        loader->Dispose();
        // From here on `loader` dangles; the loop sets it anew for each address.
        std::erase_if(downloaders, [loader](const auto& held) { return held.get() == loader; });
    }
    info->urls.clear();
    // Skipped addresses add nothing to the sum above, so the end value is set outright.
    m_DownLoadProgress = 1;
    // Must come before CheckConfigInfo, which compares against the new names that this call
    // stores.
    WriteConfigInfo();
    CheckConfigInfo();
    if (info->finishCallBack) info->finishCallBack();
}

void HttpDownLoader::WriteConfigInfo() {
    Engine::Debug::Log("写入配置文件...");
    std::string text;
    for (const auto& [name, address] : m_ResConfigInfos) text += name + ',' + address + '\n';
    if (Engine::ErrorOr<void> written = Engine::AtomicFileWrite::Replace(m_ResConfigFile, text); !written)
        Engine::Debug::LogError("HttpDownLoader: resconfig.txt cannot be written: " + written.error());
    if (!m_ResConfigInfos.empty()) m_NewBundleAssets = Names(m_ResConfigInfos);
}

void HttpDownLoader::CheckConfigInfo() {
    // Without this check an empty new list would mark each old name as stale and delete its file.
    if (m_ResConfigInfos.empty() || m_OldBundleAssets.empty() || m_NewBundleAssets.empty()) return;
    bundleNameList.clear();
    for (const std::string& name : m_OldBundleAssets)
        if (std::find(m_NewBundleAssets.begin(), m_NewBundleAssets.end(), name) == m_NewBundleAssets.end())
            bundleNameList.push_back(name);
    Engine::Debug::Log("CheckConfigInfo ##" + std::to_string(bundleNameList.size()));
    for (const std::string& name : bundleNameList) {
        if (!IsStoredName(name)) continue;
        bundlePath = StoredPath(name);
        std::error_code error;
        fs::remove(bundlePath, error);
    }
}

void HttpDownLoader::StartLoadLocalResource(const std::string& url,
                                            std::function<void(const DownloadHandler&)> callback) {
    StartCoroutine(LoadLocalResource(url, std::move(callback)));
}

// The address is taken by value: the coroutine goes on in a later frame, when the caller's string
// may be gone. On a read error the callback is not called.
Engine::Routine HttpDownLoader::LoadLocalResource(std::string url,
                                                  std::function<void(const DownloadHandler&)> callback) {
    const std::string path = StoredPath(md5(url));
    const std::string fileAddress = "file://" + path;
    Engine::Debug::Log("加载本地资源的地址是：" + fileAddress);
    co_yield nullptr;  // the read finishes in a later frame, as a web request does
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Tests the file stream, not `bytes`: copying an empty file sets the fail bit on `bytes`
    // alone, so an empty file still reaches the callback with empty data.
    if (!in) {
        Engine::Debug::LogError("加载本地资源错误,webRequest.error:Cannot read the file--" + fileAddress + "--" + url);
        co_return;
    }
    if (callback) callback(DownloadHandler{bytes.str()});
}

}  // namespace Nimbo
