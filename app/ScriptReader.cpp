#include "ScriptReader.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace NimboHost {
namespace {

// Reads one line into `line` without its line feed, keeping at most
// ScriptReader::kMaxLineBytes of it: the rest of a longer one is read and
// dropped up to its end. False at the end of the input (or a failed read)
// when no character was left to read.
bool ReadLine(std::istream& input, ScriptReader::Line& line) {
    line = {};
    std::array<char, 4096> chunk;
    bool readAny = false;
    while (true) {
        input.getline(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto count = static_cast<size_t>(input.gcount());
        readAny = readAny || count > 0;
        // getline stops at a line feed (read, not stored), at the end of the
        // input, or with failbit once the chunk is full.
        const bool endOfLine = !input.fail() && !input.eof();
        const bool chunkFull = input.fail() && !input.eof() && !input.bad() && count == chunk.size() - 1;
        const size_t stored = endOfLine ? count - 1 : count;
        if (!line.overLong && line.text.size() + stored > ScriptReader::kMaxLineBytes) {
            line.overLong = true;
            std::string().swap(line.text);
        }
        if (!line.overLong) line.text.append(chunk.data(), stored);
        if (!chunkFull) return readAny;
        input.clear();
    }
}

}  // namespace

struct ScriptReader::Shared {
    std::unique_ptr<std::istream> owned;
    std::istream* input = nullptr;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Line> lines;
    bool closing = false;  // the reader has gone: read no more
    bool ended = false;
    std::optional<std::string> failure;
    std::thread thread;
};

ScriptReader::ScriptReader(std::unique_ptr<std::istream> owned) : m_Shared(std::make_shared<Shared>()) {
    m_Shared->owned = std::move(owned);
    m_Shared->input = m_Shared->owned.get();
    Start();
}

ScriptReader::ScriptReader(std::istream& borrowed) : m_Shared(std::make_shared<Shared>()) {
    m_Shared->input = &borrowed;
    Start();
}

void ScriptReader::Start() {
    m_Shared->thread = std::thread([shared = m_Shared] {
        Line line;
        bool more = true;
        while (more) {
            errno = 0;
            more = ReadLine(*shared->input, line);
            const int error = errno;
            std::unique_lock guard(shared->lock);
            // A fast input is read ahead only so far; the thread waits for room.
            shared->changed.wait(guard, [&] { return shared->lines.size() < kMaxLinesAhead || shared->closing; });
            more = more && !shared->closing;
            if (more) shared->lines.push_back(std::move(line));
            if (shared->input->bad()) {
                shared->failure = error != 0 ? std::strerror(error) : "a read error";
                more = false;
            }
            if (!more) shared->ended = true;
            shared->changed.notify_all();
        }
    });
}

ScriptReader::~ScriptReader() {
    std::unique_lock lock(m_Shared->lock);
    m_Shared->closing = true;
    m_Shared->changed.notify_all();
    bool ended = m_Shared->ended;
    lock.unlock();
    if (ended)
        m_Shared->thread.join();
    else
        m_Shared->thread.detach();
}

std::optional<ScriptReader::Line> ScriptReader::Next(bool wait, const std::function<bool()>& giveUp) {
    std::unique_lock lock(m_Shared->lock);
    auto ready = [this] { return m_Shared->ended || !m_Shared->lines.empty(); };
    while (wait && !ready() && !(giveUp && giveUp()))
        m_Shared->changed.wait_for(lock, std::chrono::milliseconds(50), ready);
    if (m_Shared->lines.empty()) return std::nullopt;
    Line line = std::move(m_Shared->lines.front());
    m_Shared->lines.pop_front();
    m_Shared->changed.notify_all();
    return line;
}

std::optional<std::string> ScriptReader::Failure() const {
    std::lock_guard guard(m_Shared->lock);
    return m_Shared->failure;
}

}  // namespace NimboHost
