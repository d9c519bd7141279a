/*
 * Loads and saves one video's settings in a file whose name derives from its path. Callers set the
 * path and index, then call RequestSetting, which drops the cached names, finds the subtitles and
 * reads the saved values. After that each saving setter writes its own key straight away through
 * SavePath. SetPath alone does not drop cached names, so a setter called before RequestSetting can
 * still write to the previous video's file.
 */
#include "media/settings/VideoPlayerModel.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "framework/util/MD5.h"
#include "framework/util/UniError.h"
#include "media/settings/SavedSettingEnum.h"
#include "platform/save/SaveSystem.h"
#include "ui/files/FileLogic.h"

namespace Nimbo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMD5CodeKey = "MD5Code";
constexpr const char* kSelectedSubTitleKey = "SelectedSubTitle";
constexpr const char* kE3DTypeKey = "E3DType";
constexpr const char* kEScreenTypeKey = "EScreenType";
constexpr const char* kProgressKey = "Progress";
constexpr const char* kAudioTrackKey = "AudioTrack";

// The error_code overload makes an unreadable path count as no file instead of throwing.
bool IsVideoSettingsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

// The first call after the cache is cleared also writes to the save file, so asking for the code
// or SavePath has a side effect.
const std::string& VideoPlayerModel::MD5Code() {
    if (m_MD5.empty()) {
        m_MD5 = VadevFramework::MD5::Get(m_Path);
        Platform::SaveSystem::Instance().Save(kMD5CodeKey, m_MD5, kSaveFolder + m_MD5 + ".es3");
    }
    return m_MD5;
}

const std::string& VideoPlayerModel::SavePath() {
    if (m_SavePath.empty()) m_SavePath = kSaveFolder + MD5Code() + ".es3";
    return m_SavePath;
}

void VideoPlayerModel::SetSelectedSubTitle(std::string path) {
    m_SelectedSubTitle = std::move(path);
    Platform::SaveSystem::Instance().Save(kSelectedSubTitleKey, m_SelectedSubTitle, SavePath());
}

void VideoPlayerModel::SetProgress(float progress) {
    m_Progress = progress;
    Platform::SaveSystem::Instance().Save(kProgressKey, m_Progress, SavePath());
}

void VideoPlayerModel::SetAudioTrackIndex(int index) {
    m_AudioTrackerIndex = index;
    Platform::SaveSystem::Instance().Save(kAudioTrackKey, m_AudioTrackerIndex, SavePath());
}

void VideoPlayerModel::ChangeE3DType(Movie3DType type) {
    m_E3DType = type;
    Platform::SaveSystem::Instance().Save(kE3DTypeKey, static_cast<int>(type), SavePath());
}

void VideoPlayerModel::ChangeScreenType(MovieScreenType type) {
    m_EScreenType = type;
    Platform::SaveSystem::Instance().Save(kEScreenTypeKey, static_cast<int>(type), SavePath());
}

const VadevFramework::FileData* VideoPlayerModel::VideoEntry(const std::vector<FileDataRef>& list,
                                                             const char* caller) const {
    // An index equal to the size is refused, as is a null entry: index 3 in a list of 3 gives
    // null. The returned pointer is borrowed from the list's entry and must not outlive it.
    if (m_Index >= 0 && static_cast<std::size_t>(m_Index) < list.size() && list[m_Index]) return list[m_Index].get();
    VadevFramework::UniError::Log("VideoPlayerModel", caller, {{"Index", std::to_string(m_Index)}},
                                  "no video at this place of a list of " + std::to_string(list.size()));
    return nullptr;
}

// `callback` must hold a function, since calling an empty std::function throws. When it receives
// false, the settings fields still hold their earlier values, though the cached names are already
// cleared.
void VideoPlayerModel::RequestSetting(std::function<void(bool)> callback, const std::vector<FileDataRef>& list) {
    m_MD5.clear();
    m_SavePath.clear();
    Engine::Debug::Log("VideoPlayerModel.RequestSetting: " + m_Path);
    if (!IsVideoSettingsFile(m_Path)) {
        Engine::Debug::LogError("文件路径不存在或已被删除！");
        callback(false);
        return;
    }
    if (!VideoEntry(list, "RequestSetting")) {
        callback(false);
        return;
    }
    // Must come before the subtitle check below, because ResetSelectSubtitle picks from the array
    // filled here.
    RequestSubTitleArray(list);
    const std::string& file = SavePath();
    Platform::SaveSystem& save = Platform::SaveSystem::Instance();
    // Loading through the setter writes the value back, so a video seen for the first time gets
    // its defaults stored.
    SetSelectedSubTitle(save.Load<std::string>(kSelectedSubTitleKey, "", file));
    // An empty choice fails this test just like a deleted file, so a video with subtitles comes
    // back with its first one even if none was selected before.
    if (!IsVideoSettingsFile(m_SelectedSubTitle)) ResetSelectSubtitle();
    // The two enum settings are assigned directly, so a fallback taken here is not written to the
    // file; only the Change methods save them.
    m_E3DType = LoadSavedSettingEnum("VideoPlayerModel", kE3DTypeKey, Movie3DType::Normal2D, file);
    m_EScreenType = LoadSavedSettingEnum("VideoPlayerModel", kEScreenTypeKey, MovieScreenType::TypeSurface, file);
    SetProgress(save.Load<float>(kProgressKey, 0.0f, file));
    SetAudioTrackIndex(save.Load<int>(kAudioTrackKey, 0, file));
    callback(true);
}

void VideoPlayerModel::RequestSubTitleArray(const std::vector<FileDataRef>& list) {
    m_Dic = list;
    // Cleared before the lookup, so a bad index leaves an empty array rather than the previous
    // video's subtitles.
    m_SubTitleArr.clear();
    const VadevFramework::FileData* video = VideoEntry(list, "RequestSubTitleArray");
    if (!video) return;
    // The match is on the whole name: "film.srt" belongs to "film.mkv", but "film.en.srt" has the
    // name "film.en" and does not.
    const std::string name = video->FileName();
    for (const FileDataRef& entry : list)
        if (entry && entry->fileType == VadevFramework::FileType::SubTitle && entry->FileName() == name)
            m_SubTitleArr.push_back(entry->fullPath);
    // The folder is read only when the list held no match, so the two sources are never mixed.
    if (!m_SubTitleArr.empty()) return;
    std::error_code error;
    // Opening and advancing both report through `error`, so a missing or unreadable folder ends
    // the loop with what was found so far instead of throwing.
    for (fs::directory_iterator it(fs::path(video->fullPath).parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& file = it->path();
        // A separate error variable keeps one unreadable entry from ending the whole scan; it is
        // merely skipped.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (VadevFramework::FileLogic::ClassifyAtPath(file.string()) == VadevFramework::FileType::SubTitle &&
            VadevFramework::FileData(file.string(), VadevFramework::FileType::SubTitle, {}).FileName() == name)
            m_SubTitleArr.push_back(file.string());
    }
}

// Goes through the setter, so the replacement choice, or the empty one, is saved as well.
void VideoPlayerModel::ResetSelectSubtitle() {
    SetSelectedSubTitle(m_SubTitleArr.empty() ? "" : m_SubTitleArr.front());
}

}  // namespace Nimbo
