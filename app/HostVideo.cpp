/*
 * Opens one file in the video player by giving the shared models what the player needs and then
 * changing the view. The checks come before the first change, so a false return leaves the file
 * list, the index and the views as they were.
 */
#include "HostVideo.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/core/Container.h"
#include "media/files/IFileManagerModel.h"
#include "media/settings/IVideoPlayerModel.h"
#include "shell/registry/ViewId.h"
#include "ui/files/FileLogic.h"
#include "ui/manager/UIManager.h"

namespace NimboHost {

bool HostVideo::Open(const std::string& path, std::string& error) {
    auto files = VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>();
    auto video = VadevFramework::Container::Resolve<Nimbo::IVideoPlayerModel>();
    if (!files || !video) {
        error = "the media feature is not provided";
        return false;
    }
    // Joined as text, so the slash is needed: "/data" and "a/b.mp4" would otherwise give
    // "/dataa/b.mp4".
    std::string root = files->RootPath();
    if (!root.empty() && root.back() != '/') root += '/';
    const std::filesystem::path file = root + path;
    std::error_code failed;
    if (!std::filesystem::is_regular_file(file, failed)) {
        error = "no file " + file.string();
        return false;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), failed))
        names.push_back(entry.path().string());
    // The directory iterator promises no order, and the index below has to count in a settled one.
    std::sort(names.begin(), names.end());
    std::vector<Nimbo::FileDataRef> list;
    for (const std::string& name : names)
        list.push_back(
            std::make_shared<VadevFramework::FileData>(name, VadevFramework::FileLogic::ClassifyAtPath(name), nullptr));
    // `list` was built in the order of `names`, so a place in one is the place in the other: with
    // a.mp4, b.mp4 and c.mp4, opening b.mp4 gives index 1.
    const auto found = std::find(names.begin(), names.end(), file.string());
    files->SetFileDataList(std::move(list));
    video->SetIndex(static_cast<int>(found - names.begin()));
    VadevFramework::UIManager& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(Nimbo::ViewId::VideoPlayerView), VadevFramework::EnterOptions::PushStack);
    return true;
}

}  // namespace NimboHost
