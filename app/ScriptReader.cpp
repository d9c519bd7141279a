#include "ScriptReader.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace NimboHost {

struct ScriptReader::Shared {
    std::unique_ptr<std::istream> owned;
    std::istream* input = nullptr;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::string> lines;
    bool ended = false;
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
        std::string line;
        while (std::getline(*shared->input, line)) {
            std::lock_guard guard(shared->lock);
            shared->lines.push_back(line);
            shared->changed.notify_all();
        }
        std::lock_guard guard(shared->lock);
        shared->ended = true;
        shared->changed.notify_all();
    });
}

ScriptReader::~ScriptReader() {
    std::unique_lock lock(m_Shared->lock);
    bool ended = m_Shared->ended;
    lock.unlock();
    if (ended)
        m_Shared->thread.join();
    else
        m_Shared->thread.detach();
}

std::optional<std::string> ScriptReader::Next(bool wait, const std::function<bool()>& giveUp) {
    std::unique_lock lock(m_Shared->lock);
    auto ready = [this] { return m_Shared->ended || !m_Shared->lines.empty(); };
    while (wait && !ready() && !(giveUp && giveUp()))
        m_Shared->changed.wait_for(lock, std::chrono::milliseconds(50), ready);
    if (m_Shared->lines.empty()) return std::nullopt;
    std::string line = std::move(m_Shared->lines.front());
    m_Shared->lines.pop_front();
    return line;
}

}  // namespace NimboHost
