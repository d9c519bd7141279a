#pragma once

#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Routine.h"

namespace Engine {

class AssetBundle;

// An asynchronous open of a bundle file (AssetBundle::LoadFromFileAsync).
// From the frame after it was made, each frame reads the next part of the
// file (AssetBundle::AsyncReadBytesPerFrame) and sets progress to the part
// read; with the last part the bundle is opened and the request is done,
// with the bundle, or with nothing (and an error line) when the file is
// missing, not a regular file, shorter than it was or corrupt; a header
// whose sizes do not fit the file ends it in the first frame, before the
// rest is read. Main thread only.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    // Null until done, and when the open failed.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return m_AssetBundle; }

private:
    friend class AssetBundle;

    static std::shared_ptr<AssetBundleCreateRequest> Start(const std::string& path);
    static Routine Read(std::shared_ptr<AssetBundleCreateRequest> request, std::string path);

    std::shared_ptr<AssetBundle> m_AssetBundle;
};

}  // namespace Engine
