#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace NimboTest {

// Collects every log line written while it lives, instead of printing them.
// Lines may arrive from any thread; reading them is safe meanwhile.
class LogCapture {
public:
    struct Line {
        Engine::LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts(Engine::LogType type) const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex m_Lock;
    std::vector<Line> m_Lines;
    Engine::Debug::Sink m_Previous;
};

}  // namespace NimboTest
