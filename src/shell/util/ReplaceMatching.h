#pragma once

#include <string>

namespace Nimbo {

// Replaces matched texts by a fixed text.
class ReplaceMatching {
public:
    // Takes the first match of the regular expression patternStr in
    // targetStr and replaces every occurrence of the matched text by
    // replaceStr (literally); with isRecursion, does the same for each
    // further match of the expression in the original text. No match, an
    // empty match or an invalid expression (logged): the target unchanged.
    static std::string ReplaceMatchingStr(const std::string& targetStr, const std::string& patternStr,
                                          const std::string& replaceStr, bool isRecursion);
};

}  // namespace Nimbo
