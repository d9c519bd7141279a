/*
 * Sends each log line, under one mutex, to the installed sink or, while that is empty, to standard
 * error. The mutex and the sink are function-local statics, built on first use, so logging also
 * works during static initialisation.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

std::mutex& SinkLock() {
    static std::mutex lock;
    return lock;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

char Marker(LogType type) {
    switch (type) {
        case LogType::Log: return 'I';
        case LogType::Warning: return 'W';
        case LogType::Error: return 'E';
    }
    return '?';
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
    // Held through the sink's call; the mutex is not recursive, so a sink must not log or call
    // SetSink itself.
    std::lock_guard guard(SinkLock());
    if (CurrentSink()) {
        CurrentSink()(type, message);
        return;
    }
    // A string_view need not end in a null byte, so its size bounds the print.
    std::fprintf(stderr, "[%c] %.*s\n", Marker(type), static_cast<int>(message.size()), message.data());
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard guard(SinkLock());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace Engine
