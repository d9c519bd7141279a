#pragma once

#include <string_view>

namespace Nimbo {

// The recogniser language of the language table ("LanguageEnum": 0 Chinese,
// any other integer English). A value that is not an integer reads as
// English, with a log line naming the reader. Main thread only.
class RecogniserLanguage {
public:
    RecogniserLanguage() = delete;

    static int Read(std::string_view reader);
};

}  // namespace Nimbo
