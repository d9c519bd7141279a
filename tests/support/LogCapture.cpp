#include "support/LogCapture.h"

namespace NimboTest {

LogCapture::LogCapture() {
    // The sink runs under the log's own lock, so appending here is safe from any thread.
    m_Previous = Engine::Debug::SetSink(
        [this](Engine::LogType type, std::string_view text) { m_Lines.push_back({type, std::string(text)}); });
}

LogCapture::~LogCapture() { Engine::Debug::SetSink(std::move(m_Previous)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    return m_Lines;
}

std::vector<std::string> LogCapture::Texts(Engine::LogType type) const {
    std::vector<std::string> texts;
    for (const auto& line : m_Lines)
        if (line.type == type) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
    size_t count = 0;
    for (const auto& line : m_Lines)
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() { m_Lines.clear(); }

}  // namespace NimboTest
