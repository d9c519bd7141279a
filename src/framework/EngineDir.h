#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace VadevFramework {

// The roots of the app package's asset folder and of the app's data folder,
// as the loaders join them with relative paths:
//   StreamingAssets       for direct file access: "<package>!assets" on
//                         Android, else the engine's streaming-assets folder;
//   StreamingAssetsAsync  for the engine's web requests:
//                         "jar:file://<package>!/assets" on Android, else the
//                         streaming-assets folder;
//   PersistentData        "file://" and the app's data folder.
// <package> is the engine's data path, the package archive on Android. Each
// text is computed on first use and kept; Reset forgets them (for a host or a
// test that moves the folders). Callable from any thread.
class EngineDir {
public:
    static std::string StreamingAssets();
    static std::string StreamingAssetsAsync();
    static std::string PersistentData();
    static void Reset();

private:
    static std::string Cached(std::optional<std::string>& slot, std::string (*compute)());

    static inline std::mutex m_Lock;
    static inline std::optional<std::string> m_StreamingAssets;
    static inline std::optional<std::string> m_StreamingAssetsAsync;
    static inline std::optional<std::string> m_PersistentData;
};

}  // namespace VadevFramework
