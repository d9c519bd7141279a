/*
 * Finds matches with a regular expression in the original text and replaces them as plain text in
 * a copy.
 */
#include "shell/util/ReplaceMatching.h"

#include <regex>

#include "engine/core/Debug.h"

namespace Nimbo {
namespace {

void ReplaceEvery(std::string& text, const std::string& what, const std::string& with) {
    // An empty text is found at every position, so the loop below would not end.
    if (what.empty()) return;
    // The search resumes behind the inserted text; replacing "a" by "aa" would otherwise find its
    // own output for ever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string ReplaceMatching::ReplaceMatchingStr(const std::string& targetStr, const std::string& patternStr,
                                                const std::string& replaceStr, bool isRecursion) {
    std::regex pattern;
    try {
        pattern = std::regex(patternStr);
    } catch (const std::regex_error& e) {
        Engine::Debug::LogError("ReplaceMatching: invalid pattern \"" + patternStr + "\": " + e.what());
        return targetStr;
    }
    std::string result = targetStr;
    // The iterator points into targetStr, so the edits go to result and leave it valid.
    for (auto match = std::sregex_iterator(targetStr.begin(), targetStr.end(), pattern);
         match != std::sregex_iterator(); ++match) {
        ReplaceEvery(result, match->str(), replaceStr);
        if (!isRecursion) break;
    }
    return result;
}

}  // namespace Nimbo
