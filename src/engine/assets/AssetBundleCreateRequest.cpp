/*
 * Opens a bundle file over several frames with one coroutine. Start makes the request and hands
 * the routine to LoadingRoutines; the routine reads a share of the file per frame into one buffer
 * and finally moves that buffer into AssetBundle::Open. Each way out of the routine calls
 * Complete, so a failed open ends the request too.
 */
#include "engine/assets/AssetBundleCreateRequest.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/routines/LoadingRoutines.h"

namespace Engine {

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    LoadingRoutines::Start(Read(request, path));
    return request;
}

// Both parameters are taken by value, because the coroutine goes on after Start has returned and
// its path reference may be gone.
Routine AssetBundleCreateRequest::Read(std::shared_ptr<AssetBundleCreateRequest> request, std::string path) {
    co_yield nullptr;  // nothing is read in the frame the request was made
    RegularFile file(AssetBundle::FilePath(path));
    std::vector<std::uint8_t> bytes;
    if (!AssetBundle::ReadHeader(path, file, bytes)) {
        request->Complete();
        co_return;
    }
    // The header is part of the first frame's share.
    std::size_t read = AssetBundleFormat::kHeaderSize;
    // A share smaller than the header would put frameEnd before read and make end - read wrap
    // around.
    std::size_t frameEnd = std::max(AssetBundle::AsyncReadBytesPerFrame(), read);
    while (read < bytes.size()) {
        const std::size_t end = std::min(frameEnd, bytes.size());
        if (!file.Read(std::span(bytes).subspan(read, end - read))) {
            AssetBundle::LogUnreadable(path, "the file became shorter while it was read");
            request->Complete();
            co_return;
        }
        read = end;
        if (read < bytes.size()) {
            request->SetProgress(static_cast<float>(read) / static_cast<float>(bytes.size()));
            co_yield nullptr;
            frameEnd = read + AssetBundle::AsyncReadBytesPerFrame();
        }
    }
    request->m_AssetBundle = AssetBundle::Open(path, std::move(bytes));
    request->Complete();
}

}  // namespace Engine
