#include "engine/assets/AssetBundleCreateRequest.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/routines/LoadingRoutines.h"

namespace Engine {

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    LoadingRoutines::Start(Read(request, path));
    return request;
}

Routine AssetBundleCreateRequest::Read(std::shared_ptr<AssetBundleCreateRequest> request, std::string path) {
    co_yield nullptr;  // nothing is read in the frame the request was made
    std::string file = AssetBundle::FilePath(path);
    std::error_code error;
    std::uintmax_t size = std::filesystem::is_regular_file(file, error) ? std::filesystem::file_size(file, error) : 0;
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) {
        AssetBundle::LogUnreadable(path, "no such file");
        request->Complete();
        co_return;
    }
    std::vector<std::uint8_t> bytes(size);
    std::size_t read = 0;
    while (read < size) {
        std::size_t part = std::min<std::size_t>(AssetBundle::AsyncReadBytesPerFrame(), size - read);
        stream.read(reinterpret_cast<char*>(bytes.data() + read), static_cast<std::streamsize>(part));
        if (static_cast<std::size_t>(stream.gcount()) != part) {
            AssetBundle::LogUnreadable(path, "the file became shorter while it was read");
            request->Complete();
            co_return;
        }
        read += part;
        if (read < size) {
            request->SetProgress(static_cast<float>(read) / static_cast<float>(size));
            co_yield nullptr;
        }
    }
    request->m_AssetBundle = AssetBundle::Open(path, std::move(bytes));
    request->Complete();
}

}  // namespace Engine
