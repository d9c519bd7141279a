#pragma once

#include <string>

namespace Quorvel::IJKPlayerOrrin {

class IJKMediaPlayer;

// The subtitle cue timer of one loaded video, as the player drives it: the
// player loads a subtitle file's text into it, calls UpdateSubtitles once a
// frame while subtitles are enabled and announces a change of the current
// cue's index. The timer reads the playback position from its Player's
// m_CurrentTimeMS. Main thread only.
class IMediaSubtitles {
public:
    virtual ~IMediaSubtitles() = default;

    virtual bool LoadSubtitlesSRT(const std::string& data) = 0;
    virtual bool LoadSubtitlesAss(const std::string& data) = 0;
    // -1 when no cue is current.
    virtual int GetSubtitleIndex() const = 0;
    virtual std::string GetSubtitleText() const = 0;
    virtual IJKMediaPlayer* Player() const = 0;
    virtual void SetPlayer(IJKMediaPlayer* player) = 0;
    virtual void ResetSubTitleTime() = 0;
    virtual void AddSubTitleTime(float seconds) = 0;
    virtual float SubTitleOffsetTime() const = 0;
    virtual void UpdateSubtitles() = 0;
};

}  // namespace Quorvel::IJKPlayerOrrin
