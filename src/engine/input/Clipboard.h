#pragma once

#include <string>

namespace Engine {

// The system's copy buffer: one text that copying replaces and pasting
// reads. The host and tests may set it. Main thread only.
class Clipboard {
public:
    Clipboard() = delete;

    static const std::string& systemCopyBuffer() { return s_Text; }
    static void SetSystemCopyBuffer(std::string text) { s_Text = std::move(text); }

private:
    static inline std::string s_Text;
};

}  // namespace Engine
