#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbo {

// The cues of a SubRip subtitle file: blocks of a number line, a
// "HH:MM:SS,mmm --> HH:MM:SS,mmm" line and the text lines, split by blank
// lines. A block whose time line does not read is skipped.
struct SrtCue {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    std::string text;
};

std::vector<SrtCue> ReadSrtCues(std::string_view text);

// The text of the cue shown at `positionMs`, empty between cues.
const std::string& SrtCueAt(const std::vector<SrtCue>& cues, std::int64_t positionMs);

}  // namespace Nimbo
