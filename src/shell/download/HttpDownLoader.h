#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"
#include "shell/download/LoadInfo.h"

namespace Tovin::Net {
class Downloader;
}

namespace Nimbo {

// Fetches lists of resource files (the avatar editor's styles) from their
// cloud addresses into the data folder, one after another, each named by
// the first 16 hexadecimal digits of the MD5 of its address, and remembers
// in "resconfig.txt" (one "name,address" line each) which addresses it
// holds, so that nothing is fetched twice; a listed file that has gone
// missing is fetched again. A stored file is handed back by its address.
// The list file is written whole through a temporary file; stale files are
// deleted only when their names are stored names. A component on its own
// scene object "HttpDownLoader", made on first use. Main thread only.
class HttpDownLoader : public Engine::MonoBehaviour {
public:
    // What a stored file reads back as.
    struct DownloadHandler {
        std::string data;  // the file's bytes
        const std::string& text() const { return data; }
    };

    static HttpDownLoader& Instance();

    float DownLoadProgress() const { return m_DownLoadProgress; }
    float oldProgress() const { return m_OldProgress; }

    void StartDownLoadResources(std::shared_ptr<LoadInfo> info);
    // Stops the run; none of its callbacks are called any more.
    void StopDownLoad();
    void StartLoadLocalResource(const std::string& url, std::function<void(const DownloadHandler&)> callback);

    static std::string md5(const std::string& source);
    void ReadConfigInfo();
    void WriteConfigInfo();
    void CheckConfigInfo();

    const std::map<std::string, std::string>& ResConfigInfos() const { return m_ResConfigInfos; }
    const std::string& ResConfigFile() const { return m_ResConfigFile; }

    void Awake() override;
    ~HttpDownLoader() override;

private:
    Engine::Routine DownLoadSaveResources(std::shared_ptr<LoadInfo> info);
    Engine::Routine LoadLocalResource(std::string url, std::function<void(const DownloadHandler&)> callback);
    std::string StoredPath(const std::string& name) const;

    static inline Engine::Ref<HttpDownLoader> instance;

    float m_DownLoadProgress = 0;
    float m_OldProgress = 0;
    Engine::Coroutine download;
    std::vector<std::unique_ptr<Tovin::Net::Downloader>> downloaders;
    std::map<std::string, std::string> m_ResConfigInfos;  // stored name -> address
    std::vector<std::string> m_OldBundleAssets;
    std::vector<std::string> m_NewBundleAssets;
    std::string m_ResConfigFile;
    std::string bundlePath;
    std::vector<std::string> bundleNameList;
};

}  // namespace Nimbo
