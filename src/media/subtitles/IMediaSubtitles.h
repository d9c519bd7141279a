#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ErrorOr.h"

namespace Nimbo {

// What a cue timer reads of its player: the playback position.
class IPlaybackPosition {
public:
    virtual ~IPlaybackPosition() = default;
    // Milliseconds from the start of the video.
    virtual int64_t CurrentTimeMS() const = 0;
};

// The subtitle cue timer a video player drives: it loads a subtitle text,
// is updated once a frame while subtitles are shown, and answers the cue
// for the player's position shifted by the wearer's offset. Main thread only.
class IMediaSubtitles {
public:
    virtual ~IMediaSubtitles() = default;

    // An empty text: no cues, false. Otherwise whether the reader gave cues;
    // a malformed file is an error (the caller logs it). No cue is current
    // afterwards.
    virtual Engine::ErrorOr<bool> LoadSubtitlesSRT(const std::string& data) = 0;
    virtual Engine::ErrorOr<bool> LoadSubtitlesAss(const std::string& data) = 0;
    // The current cue's index, -1 when none.
    virtual int GetSubtitleIndex() const = 0;
    // The current cue's text, "" when none.
    virtual std::string GetSubtitleText() const = 0;
    virtual IPlaybackPosition* Player() const = 0;
    virtual void SetPlayer(IPlaybackPosition* player) = 0;
    virtual void ResetSubTitleTime() = 0;
    virtual void AddSubTitleTime(float seconds) = 0;
    // Seconds; positive values show every cue later.
    virtual float SubTitleOffsetTime() const = 0;
    virtual void UpdateSubtitles() = 0;
};

}  // namespace Nimbo
