#pragma once

namespace Platform {

// The engine's player class on the Java side. Its static field
// "currentActivity" holds the Android activity the engine runs in, which
// several Java calls take as an argument.
struct EnginePlayer {
    static constexpr const char* kClassName = "com.vadev.engine.player.EnginePlayer";
    static constexpr const char* kCurrentActivity = "currentActivity";
    static constexpr const char* kActivityClassName = "android.app.Activity";
};

}  // namespace Platform
