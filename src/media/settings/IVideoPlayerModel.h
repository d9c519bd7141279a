#pragma once

#include <functional>
#include <string>
#include <vector>

#include "media/files/IFileManagerModel.h"
#include "media/settings/MovieTypes.h"

namespace Nimbo {

// The settings of the video the player screen shows, kept per video in a
// save file of its own: frame layout, screen shape, chosen subtitle file,
// position reached and audio track, and the subtitle files that belong to
// the video. One shared instance lives for the process. Main thread only.
class IVideoPlayerModel {
public:
    virtual ~IVideoPlayerModel() = default;

    virtual const std::string& Path() const = 0;
    virtual void SetPath(std::string path) = 0;
    // The video's position in the list given to RequestSetting.
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual Movie3DType E3DType() const = 0;
    // Stores it without saving (ChangeE3DType saves).
    virtual void SetE3DType(Movie3DType type) = 0;
    virtual MovieScreenType EScreenType() const = 0;
    // Stores it without saving (ChangeScreenType saves).
    virtual void SetEScreenType(MovieScreenType type) = 0;
    // The chosen subtitle file's full path, "" for none; setting it saves it.
    virtual const std::string& SelectedSubTitle() const = 0;
    virtual void SetSelectedSubTitle(std::string path) = 0;
    // The full paths of the video's subtitle files.
    virtual const std::vector<std::string>& SubTitleArr() const = 0;
    // The position reached, a fraction of the duration; setting it saves it.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    // Loads the settings of the video at Path and calls `callback` before it
    // returns: true once loaded, false when the video is gone or Index is
    // not a place in `list`.
    virtual void RequestSetting(std::function<void(bool)> callback, const std::vector<FileDataRef>& list) = 0;
    // Finds the subtitle files of the video at Index of `list`; none (with a
    // log line) when Index is not a place in it.
    virtual void RequestSubTitleArray(const std::vector<FileDataRef>& list) = 0;
    virtual void ChangeE3DType(Movie3DType type) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
    // The chosen audio track, from 0; setting it saves it.
    virtual int AudioTrackIndex() const = 0;
    virtual void SetAudioTrackIndex(int index) = 0;
};

}  // namespace Nimbo
