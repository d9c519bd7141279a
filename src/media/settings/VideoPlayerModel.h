#pragma once

#include <string>
#include <vector>

#include "media/settings/IVideoPlayerModel.h"

namespace Nimbo {

// The per-video settings: the save file "VideoModel/<md5>.es3", named by the
// MD5 of the video's full path (the path's text, not the file), holds
// "MD5Code", "SelectedSubTitle", "E3DType", "EScreenType", "Progress" and
// "AudioTrack", each saved as soon as it changes. A video seen for the first
// time comes out as its first subtitle file (or none), 2D, flat, position 0,
// track 0. A subtitle file belongs to a video when its name without its last
// extension is the video's, exactly: the list's subtitle entries first,
// else the subtitle files of the video's folder, in the folder's order.
// Registered as the one IVideoPlayerModel. Main thread only.
class VideoPlayerModel : public IVideoPlayerModel {
public:
    static constexpr const char* kSaveFolder = "VideoModel/";

    const std::string& Path() const override { return m_Path; }
    void SetPath(std::string path) override { m_Path = std::move(path); }
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    Movie3DType E3DType() const override { return m_E3DType; }
    void SetE3DType(Movie3DType type) override { m_E3DType = type; }
    MovieScreenType EScreenType() const override { return m_EScreenType; }
    void SetEScreenType(MovieScreenType type) override { m_EScreenType = type; }
    const std::string& SelectedSubTitle() const override { return m_SelectedSubTitle; }
    void SetSelectedSubTitle(std::string path) override;
    const std::vector<std::string>& SubTitleArr() const override { return m_SubTitleArr; }
    float Progress() const override { return m_Progress; }
    void SetProgress(float progress) override;
    void RequestSetting(std::function<void(bool)> callback, const std::vector<FileDataRef>& list) override;
    void RequestSubTitleArray(const std::vector<FileDataRef>& list) override;
    void ChangeE3DType(Movie3DType type) override;
    void ChangeScreenType(MovieScreenType type) override;
    int AudioTrackIndex() const override { return m_AudioTrackerIndex; }
    void SetAudioTrackIndex(int index) override;

    // Computed on first use after each RequestSetting; the MD5 is saved under "MD5Code" when computed.
    const std::string& MD5Code();
    const std::string& SavePath();

private:
    void ResetSelectSubtitle();
    // The video's entry in `list`, null (with a log line) when Index is not a place in it.
    const VadevFramework::FileData* VideoEntry(const std::vector<FileDataRef>& list, const char* caller) const;

    std::string m_MD5;
    std::vector<FileDataRef> m_Dic;
    std::vector<std::string> m_SubTitleArr;
    std::string m_SelectedSubTitle;
    int m_AudioTrackerIndex = 0;
    float m_Progress = 0;
    std::string m_Path;
    int m_Index = 0;
    Movie3DType m_E3DType = Movie3DType::Normal2D;
    MovieScreenType m_EScreenType = MovieScreenType::TypeSurface;
    std::string m_SavePath;
};

}  // namespace Nimbo
