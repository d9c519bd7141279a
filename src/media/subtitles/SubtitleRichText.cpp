/*
 * Runs four text replacements in turn over its own copy of the cue text, without checking that
 * tags pair up.
 */
#include "media/subtitles/SubtitleRichText.h"

#include "media/subtitles/TextReplace.h"

namespace Nimbo {

std::string SubtitleRichText::FromCueText(std::string text) {
    ReplaceAll(text, "<font color=", "<color=");
    ReplaceAll(text, "</font>", "</color>");
    ReplaceAll(text, "<u>", "");
    ReplaceAll(text, "</u>", "");
    return text;
}

}  // namespace Nimbo
