#pragma once

#include <optional>
#include <string>
#include <vector>

namespace NimboHost {

// The package folder of this build, the default of --package.
extern const char* const kBuiltPackageFolder;

// What the command line asked of the host.
struct HostOptions {
    std::string dataFolder;                           // the app's data folder
    std::string packageFolder = kBuiltPackageFolder;  // the app package's folder (streaming assets)
    std::optional<long> frames;                       // run this many frames as fast as possible, then quit
    std::optional<std::string> script;  // read the Android side's messages from this file, not standard input
    std::optional<std::string> cloud;   // the cloud's address, in place of the configured or the local one
    bool sampleMedia = false;           // copy the shipped sample videos and photos into the data folder
    bool help = false;
};

// Parses the arguments after the program name. On a bad argument, returns
// nothing and sets `error` to a one-line reason.
std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error);

// The default data folder: $XDG_DATA_HOME/nimbo, else $HOME/.local/share/nimbo, else ./nimbo-data.
std::string DefaultDataFolder();

extern const char* const kHostUsage;

}  // namespace NimboHost
