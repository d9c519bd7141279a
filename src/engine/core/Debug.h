#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error };

// The engine's log. Lines go to standard error as "[I] text", "[W] text" or
// "[E] text", or to the sink a test installs. Callable from any thread: the
// sink is called under one lock, so lines never interleave.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace Engine
