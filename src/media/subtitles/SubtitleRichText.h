#pragma once

#include <string>

namespace Nimbo {

// A cue's text as the subtitle text element shows it: the files' HTML-like
// font colour tags become the text's colour tags, underlines are dropped
// (their text kept).
class SubtitleRichText {
public:
    SubtitleRichText() = delete;

    static std::string FromCueText(std::string text);
};

}  // namespace Nimbo
