#pragma once

namespace Nimbo {

// The shell's start-up, in stages driven by AppManager: Initialize runs
// synchronously when the host object is created, Entry before the first
// frame. Each stage runs its steps in a fixed order, since later steps rely on
// earlier ones; the steps are added here as the services they start exist.
// Main thread only; nothing here catches: an exception ends the stage.
class AppEntry {
public:
    static void Initialize();
    static void Entry();
};

}  // namespace Nimbo
