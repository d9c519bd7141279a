/*
 * Turns the command line into a HostOptions value and holds the usage text. Parsing starts from
 * the defaults and walks the arguments once from left to right, so the last of a repeated option
 * wins. Two local helpers fetch an option's value, step past it and set the error when there is
 * none to use. Only the form of a value is checked here; whether a folder or script can be used
 * shows when the host opens it.
 */
#include "HostOptions.h"

#include <charconv>
#include <cstdlib>

namespace NimboHost {

// The macro has to be a string literal, because the usage text below joins it to its neighbours at
// compile time.
const char* const kBuiltPackageFolder = NIMBO_ASSETS_DIR;

// Much of this text describes behaviour that is coded elsewhere, such as the folders
// DefaultDataFolder picks, so a change there needs one here too.
const char* const kHostUsage =
    "usage: nimbo [--data DIR] [--package DIR] [--frames N] [--script FILE] [--cloud URL] [--sample-media]\n"
    "             [--help]\n"
    "  --data DIR     the app's data folder (default: $XDG_DATA_HOME/nimbo or ~/.local/share/nimbo)\n"
    "  --package DIR  the app package's folder (default: the one this build made, " NIMBO_ASSETS_DIR ")\n"
    "  --frames N     run N frames as fast as possible, then quit (default: run in real time until\n"
    "                 SIGINT, SIGTERM or SIGHUP)\n"
    "  --script FILE  read the Android side's messages from FILE (default: standard input)\n"
    "  --cloud URL    the cloud's address (default: DIR/cloud.json or $NIMBO_CLOUD_URL, else a local\n"
    "                 cloud on 127.0.0.1 serving sample data)\n"
    "  --sample-media copy the shipped sample videos and photos into DIR (Movies, DCIM/Camera,\n"
    "                 Pictures), each dated by the day in its name; files already there stay\n"
    "  --help         print this text\n"
    "The Android side's messages come one per line (docs/HOST_SCRIPT.md):\n"
    "  {\"type\":\"HOME\"}        a message, delivered before the next frame\n"
    "  +30 {\"type\":\"BACK\"}    the same, once 30 frames have run since the line before\n"
    "  +60                    only wait 60 frames\n"
    "  # a comment            blank lines are skipped too\n"
    "With --frames, the host waits for each line of a file or pipe, so a run repeats exactly;\n"
    "a terminal's lines are taken as they come. The end of the input ends nothing: the frames\n"
    "run out, or without --frames the host runs until SIGINT, SIGTERM or SIGHUP. A line longer\n"
    "than any message the shell takes (1 MiB) is skipped; an input that fails to read ends the\n"
    "run with exit status 1.\n"
    "Every call the shell makes to the Android side and every usage report is printed on\n"
    "standard output as one JSON line; logs go to standard error. When standard output is\n"
    "closed, the host quits as on SIGTERM.\n"
    "Quitting delivers the quit event and saves the preferences (exit status 1 if the save\n"
    "fails); a second Ctrl-C during the quit ends the host at once.\n"
    "Ctrl-Z pauses the shell (it is told it lost focus and was paused); fg resumes it.\n";

// An empty variable counts as unset: with XDG_DATA_HOME="" and HOME=/home/u the result is
// /home/u/.local/share/nimbo. The last fallback is relative, so it depends on the working
// directory.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nimbo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nimbo";
    return "nimbo-data";
}

std::optional<HostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error) {
    HostOptions options;
    options.dataFolder = DefaultDataFolder();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the shared index onto the value, so the loop's own ++i lands on the next option:
        // for --frames 10 --help, i goes from 0 to 1 here and to 2 in the loop. The next argument
        // is taken whatever it looks like, so "--data --help" names a folder called "--help".
        // `arg` still refers to the option, which the error messages rely on.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // A value that must not be empty; `what` names it in the error.
        auto path = [&](const char* what) -> const std::string* {
            const std::string* text = value();
            if (text && text->empty()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return text;
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line is still an error.
            options.help = true;
        } else if (arg == "--sample-media") {
            options.sampleMedia = true;
        } else if (arg == "--data") {
            const std::string* folder = path("a folder");
            if (!folder) return std::nullopt;
            options.dataFolder = *folder;
        } else if (arg == "--package") {
            const std::string* folder = path("a folder");
            if (!folder) return std::nullopt;
            options.packageFolder = *folder;
        } else if (arg == "--frames") {
            // An empty value needs no check of its own, since the number parse below refuses it.
            const std::string* text = value();
            if (!text) return std::nullopt;
            long frames = 0;
            auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), frames);
            // The number must fill the whole text: "10x" stops at the x, so `end` falls short.
            // Empty text, "+5" and a number too large for long come back as an error status, while
            // "-5" parses and is refused by its sign. 0 is accepted and differs from leaving the
            // option out: it runs no frames rather than running in real time.
            if (status != std::errc() || end != text->data() + text->size() || frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--cloud") {
            const std::string* address = path("an address");
            if (!address) return std::nullopt;
            options.cloud = *address;
        } else if (arg == "--script") {
            const std::string* file = path("a file");
            if (!file) return std::nullopt;
            options.script = *file;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace NimboHost
