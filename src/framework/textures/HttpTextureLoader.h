#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/textures/ICustomTextureLoader.h"

namespace VadevFramework {

// The texture source that downloads a picture by URL (GET over the
// program's HTTP client) and decodes it (PNG, JPEG or BMP). Requests for a
// URL already downloading join that download: one request per URL, and its
// callers are answered in the order they asked, with the same texture. Each
// download is a framework task running LoadImage; it answers in a later
// frame, with nothing after logging "## Uni Error ## Cls:HttpTextureLoader
// Func:LoadImage Info:{0}" when the transfer fails, the status is not a
// success or the picture does not decode. StopLoad aborts every download of
// this source in flight and answers all their callers with nothing at once.
// A download goes on when its source is destroyed. Main thread only.
class HttpTextureLoader : public ICustomTextureLoader {
public:
    HttpTextureLoader();
    HttpTextureLoader(const HttpTextureLoader&) = delete;
    HttpTextureLoader& operator=(const HttpTextureLoader&) = delete;

    void Load(const std::string& url, TextureCallback callback) override;
    void StopLoad() override;

private:
    class TextureRequest;
    struct Download {
        std::vector<TextureCallback> callbacks;
        std::shared_ptr<TextureRequest> request;
    };
    using LoadingDic = std::unordered_map<std::string, std::shared_ptr<Download>>;

    static Engine::Routine LoadImage(std::shared_ptr<TextureRequest> request, TextureCallback callback);

    // Shared with the downloads' completions, which outlive a destroyed source.
    std::shared_ptr<LoadingDic> m_LoadingDic;
};

}  // namespace VadevFramework
