/*
 * Keeps the cue on show in step with the player: a load runs one reader over the text and replaces
 * the list, an update moves the current position in that list, and the two cue getters read the
 * entry at that position. Load clears the list and the position before it calls the reader, so a
 * failed load leaves no cue and no stale position. A non-negative position is therefore valid in
 * the present list, which the getters rely on when they index it.
 */
#include "media/subtitles/MedisSubtitles.h"

namespace Nimbo {

Engine::ErrorOr<bool> MedisSubtitles::LoadSubtitlesSRT(const std::string& data) {
    return Load(data, &Helper::LoadSubtitlesSRT);
}

Engine::ErrorOr<bool> MedisSubtitles::LoadSubtitlesAss(const std::string& data) {
    return Load(data, &Helper::LoadSubtitlesAss);
}

Engine::ErrorOr<bool> MedisSubtitles::Load(
    const std::string& data, Engine::ErrorOr<std::optional<std::vector<Subtitle>>> (*reader)(std::string_view)) {
    _subtitles.reset();
    _currentSubtitle = -1;
    if (data.empty()) {
        return false;
    }
    auto cues = reader(data);
    if (!cues) {
        return Engine::Error{cues.error()};  // not loaded: no cues
    }
    _subtitles = cues.TakeValue();
    return _subtitles.has_value();
}

int MedisSubtitles::GetSubtitleIndex() const {
    return _currentSubtitle < 0 ? -1 : (*_subtitles)[static_cast<size_t>(_currentSubtitle)].index;
}

std::string MedisSubtitles::GetSubtitleText() const {
    return _currentSubtitle < 0 ? std::string() : (*_subtitles)[static_cast<size_t>(_currentSubtitle)].text;
}

int64_t MedisSubtitles::GetCurrentTimeMs() const { return _player ? _player->CurrentTimeMS() : 0; }

int MedisSubtitles::FindCovering(int from, float t, bool forward) const {
    const int count = static_cast<int>(_subtitles->size());
    for (int i = from; forward ? i < count : i >= 0; i += forward ? 1 : -1) {
        if (i >= 0 && i < count && (*_subtitles)[static_cast<size_t>(i)].IsTime(t)) {
            return i;
        }
    }
    return -1;
}

void MedisSubtitles::UpdateSubtitles() {
    if (!_subtitles || _subtitles->empty()) {
        return;
    }
    // A positive offset lowers t, so cues come later: at 10000 ms with an offset of 1.5 s, t is
    // 8500.
    const auto t = static_cast<float>(static_cast<int64_t>(static_cast<double>(GetCurrentTimeMs()) -
                                                           static_cast<double>(_subtitleOffsetTime) * 1000.0));
    if (t < 0) {
        _currentSubtitle = -1;
        return;
    }
    if (_currentSubtitle >= 0) {
        const Subtitle& current = (*_subtitles)[static_cast<size_t>(_currentSubtitle)];
        if (current.IsTime(t)) {
            return;
        }
        // The cue's index stands for its list position here, as the SubRip
        // reader numbers them; a cue change passes through one update
        // without a cue, except from the first cue.
        const int p = current.index;
        // At or past the current cue's end the search runs forward from p, before its start it
        // runs back towards 0.
        const int found = FindCovering(p, t, t >= static_cast<float>(current.timeEndMs));
        _currentSubtitle = -1;
        if (p != 0 || (found != -1 && found != 0)) {
            return;
        }
    }
    // When cues overlap, the first one in list order that covers t wins.
    _currentSubtitle = FindCovering(0, t, true);
}

}  // namespace Nimbo
