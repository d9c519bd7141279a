#pragma once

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
// <package> is the engine's data path, the package archive on Android. A
// data path that is a folder is the package unpacked (the host runs as the
// phone over the package folder): its roots are then the streaming-assets
// folder, as off Android. The texts follow the engine's folders as they are set (the host sets them once,
// before start-up). Callable from any thread.
class EngineDir {
public:
    static std::string StreamingAssets();
    static std::string StreamingAssetsAsync();
    static std::string PersistentData();
    // On Android with a data path that is not a folder.
    static bool PackageIsArchive();
};

}  // namespace VadevFramework
