/*
 * Swaps the engine's log sink for one that stores lines under a mutex, and puts the previous sink
 * back at the end. Captures that overlap must therefore end in reverse order of creation.
 */
#include "support/LogCapture.h"

namespace NimboTest {

LogCapture::LogCapture() {
    // Lines may come from other threads (the table worker) while the test reads them.
    m_Previous = Engine::Debug::SetSink([this](Engine::LogType type, std::string_view text) {
        std::lock_guard guard(m_Lock);
        m_Lines.push_back({type, std::string(text)});
    });
}

LogCapture::~LogCapture() { Engine::Debug::SetSink(std::move(m_Previous)); }

// Returns a copy, so the caller can walk it while new lines arrive.
std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard guard(m_Lock);
    return m_Lines;
}

std::vector<std::string> LogCapture::Texts(Engine::LogType type) const {
    std::vector<std::string> texts;
    std::lock_guard guard(m_Lock);
    for (const auto& line : m_Lines)
        if (line.type == type) texts.push_back(line.text);
    return texts;
}

// Takes no lock itself: Count locks the mutex, which is not recursive.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(std::string_view text) const {
    size_t count = 0;
    std::lock_guard guard(m_Lock);
    for (const auto& line : m_Lines)
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard guard(m_Lock);
    m_Lines.clear();
}

}  // namespace NimboTest
