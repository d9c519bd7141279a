#pragma once

#include <string>

namespace NimboHost {

// The host's way into the video player ("video PATH" lines,
// docs/HOST_SCRIPT.md), as a folder listing opens a video: the shared file
// list becomes the entries of the file's folder by name, the player's
// index points at the file, every view quits and the player (view 10) is
// entered on a new stack group. Main thread, between frames.
class HostVideo {
public:
    // PATH is relative to the storage root (the data folder). False, with
    // `error` set, when it names no file.
    static bool Open(const std::string& path, std::string& error);
};

}  // namespace NimboHost
