#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/subtitles/IMediaSubtitles.h"
#include "media/subtitles/Subtitle.h"

namespace Nimbo {

// The cue timer of one loaded video: the cues of its subtitle file in file
// order and the cue shown at the player's position, shifted by the wearer's
// offset. The player makes one per loaded video; a load replaces the cues
// and clears the current cue; the offset survives loads until it is reset.
// Main thread only.
class MedisSubtitles : public IMediaSubtitles {
public:
    // The two readers of subtitle texts.
    class Helper {
    public:
        Helper() = delete;

        // Any of the four line-break forms.
        static constexpr const char* kLineBreakPattern = "\n\r|\r\n|\n|\r";
        // Stands for a line break inside a SubRip text line.
        static constexpr std::string_view kNewlineToken = "%1&0@2#4 666";

        // SubRip: nothing for an empty text or one of two lines or fewer
        // (with a warning); an error for a time part that is not a whole number.
        static Engine::ErrorOr<std::optional<std::vector<Subtitle>>> LoadSubtitlesSRT(std::string_view data);
        // SSA and ASS: nothing for an empty text; an error for a dialogue of
        // fewer than three fields.
        static Engine::ErrorOr<std::optional<std::vector<Subtitle>>> LoadSubtitlesAss(std::string_view data);
        // "h:mm:ss,mmm" in milliseconds; 0 unless the piece has exactly four parts.
        static Engine::ErrorOr<int32_t> ParseSrtTime(std::string_view piece);
        // The SSA time "h:mm:ss.cc" (also "h:mm" and "h:mm:ss", any number of
        // fraction digits) in whole milliseconds; nothing when it does not parse.
        static std::optional<int32_t> ParseAssTime(std::string_view field);
        // The text split at any line break.
        static std::vector<std::string> SplitLines(std::string_view text);
    };

    explicit MedisSubtitles(IPlaybackPosition* player) : _player(player) {}

    Engine::ErrorOr<bool> LoadSubtitlesSRT(const std::string& data) override;
    Engine::ErrorOr<bool> LoadSubtitlesAss(const std::string& data) override;
    int GetSubtitleIndex() const override;
    std::string GetSubtitleText() const override;
    IPlaybackPosition* Player() const override { return _player; }
    void SetPlayer(IPlaybackPosition* player) override { _player = player; }
    void ResetSubTitleTime() override { _subtitleOffsetTime = 0.0f; }
    void AddSubTitleTime(float seconds) override { _subtitleOffsetTime += seconds; }
    float SubTitleOffsetTime() const override { return _subtitleOffsetTime; }
    void UpdateSubtitles() override;
    // The player's position; 0 without a player.
    int64_t GetCurrentTimeMs() const;

private:
    Engine::ErrorOr<bool> Load(const std::string& data,
                               Engine::ErrorOr<std::optional<std::vector<Subtitle>>> (*reader)(std::string_view));
    // The list position of the first cue that covers t, from `from` forward
    // or backward to 0; -1 when none does.
    int FindCovering(int from, float t, bool forward) const;

    std::optional<std::vector<Subtitle>> _subtitles;
    // A position in _subtitles, -1 when no cue is current.
    int _currentSubtitle = -1;
    float _subtitleOffsetTime = 0.0f;
    IPlaybackPosition* _player = nullptr;
};

}  // namespace Nimbo
