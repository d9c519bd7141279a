#pragma once

#include <functional>
#include <vector>

namespace VadevFramework {

// Starts the reading of every configuration table at start-up: the language
// table chosen for the current language, then "guide", "guide_step",
// "WebUrl" and "WebFav", on one worker thread, polled by a framework task
// once per frame.
//
// When the read has finished, the handlers added with AddReadFinished run
// once, in the order added, on the main thread; later layers hang their
// start-up work on it here (the offline voice words, whose texts come from
// the language table). A handler added after the read has finished runs at
// once. Main thread only.
class TableModule {
public:
    static void Initialized();
    static void AddReadFinished(std::function<void()> handler);
    // True once the start-up read has finished.
    static bool ReadFinished() { return s_ReadFinished; }
    // Forgets the handlers and the finished read (tests).
    static void Reset();

private:
    static void OnReadFinished();

    static inline std::vector<std::function<void()>> s_Handlers;
    static inline bool s_ReadFinished = false;
};

}  // namespace VadevFramework
