#pragma once

#include <string>

#include "engine/base/EnumReflection.h"
#include "engine/core/SystemLanguage.h"

namespace Engine {

NIMBO_ENUM(RuntimePlatform, int, LinuxPlayer = 13, Android = 11)

// Facts about the running application: where its data lives, what it runs
// on, its version, its frame-rate target and whether it has been asked to
// quit. The host sets the folders before the program's entry runs.
class Application {
public:
    static const std::string& persistentDataPath() { return s_PersistentDataPath; }
    static const std::string& streamingAssetsPath() { return s_StreamingAssetsPath; }
    static void SetPersistentDataPath(std::string path) { s_PersistentDataPath = std::move(path); }
    static void SetStreamingAssetsPath(std::string path) { s_StreamingAssetsPath = std::move(path); }
    // The engine's data path: on Android the app's package archive (the file
    // that holds "assets/..."), elsewhere the program's data folder.
    static const std::string& dataPath() { return s_DataPath; }
    static void SetDataPath(std::string path) { s_DataPath = std::move(path); }

    // The device's language as the host reports it; Unknown until it is set.
    static SystemLanguage systemLanguage() { return s_SystemLanguage; }
    static void SetSystemLanguage(SystemLanguage language) { s_SystemLanguage = language; }

    static RuntimePlatform platform() { return s_Platform; }
    static void SetPlatform(RuntimePlatform platform) { s_Platform = platform; }
    static const std::string& version() { return s_Version; }
    // The app's version text (the host's build, tests).
    static void SetVersion(std::string version) { s_Version = std::move(version); }

    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_TargetFrameRate = rate; }

    static bool isFocused() { return s_IsFocused; }
    static bool isPaused() { return s_IsPaused; }

    // Asks the host to end the frame loop after the current frame.
    static void Quit() { s_QuitRequested = true; }
    static bool quitRequested() { return s_QuitRequested; }

    // Frame loop only: records the state it has just delivered to components.
    static void SetFocused(bool focused) { s_IsFocused = focused; }
    static void SetPaused(bool paused) { s_IsPaused = paused; }
    static void Reset();

private:
    static inline std::string s_PersistentDataPath = ".";
    static inline std::string s_StreamingAssetsPath = "assets";
    static inline std::string s_DataPath;
    static inline SystemLanguage s_SystemLanguage = SystemLanguage::Unknown;
    static inline RuntimePlatform s_Platform = RuntimePlatform::LinuxPlayer;
    static inline std::string s_Version = "1.0.0";
    static inline int s_TargetFrameRate = -1;
    static inline bool s_IsFocused = true;
    static inline bool s_IsPaused = false;
    static inline bool s_QuitRequested = false;
};

}  // namespace Engine
