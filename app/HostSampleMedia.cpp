/*
 * Walks the folder named by NIMBO_SAMPLE_MEDIA_DIR and copies its regular files, except README.md,
 * to the same relative path under the storage root. SampleDay then reads a day from the name of a
 * fresh copy, and that day becomes the copy's access and modification time.
 */
#include "HostSampleMedia.h"

#include <sys/time.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <regex>

#include "engine/core/Debug.h"

namespace NimboHost {
namespace {

namespace fs = std::filesystem;

// Noon UTC of the "yyyyMMdd" day in a sample's name; none when it has none.
std::optional<std::time_t> SampleDay(const std::string& name) {
    static const std::regex kDay("_(\\d{4})(\\d{2})(\\d{2})_");
    std::smatch match;
    if (!std::regex_search(name, match, kDay)) return std::nullopt;
    std::tm day{};
    // std::tm counts years from 1900 and months from 0: "_20240315_" gives 124, 2 and 15.
    day.tm_year = std::stoi(match[1]) - 1900;
    day.tm_mon = std::stoi(match[2]) - 1;
    day.tm_mday = std::stoi(match[3]);
    day.tm_hour = 12;
    return timegm(&day);
}

}  // namespace

int CopySampleMedia(const std::string& storageRoot) {
    const fs::path samples = NIMBO_SAMPLE_MEDIA_DIR;
    std::error_code error;
    int copied = 0;
    for (fs::recursive_directory_iterator walk(samples, error), end; !error && walk != end; walk.increment(error)) {
        if (!walk->is_regular_file() || walk->path().filename() == "README.md") continue;
        const fs::path target = fs::path(storageRoot) / fs::relative(walk->path(), samples);
        if (fs::exists(target)) continue;
        // A code of its own for the copy: the loop ends once `error` is set, and one failed copy
        // must not end the walk.
        std::error_code copyError;
        fs::create_directories(target.parent_path(), copyError);
        fs::copy_file(walk->path(), target, copyError);
        if (copyError) {
            Engine::Debug::LogError("nimbo: cannot copy the sample " + target.string() + ": " + copyError.message());
            continue;
        }
        if (auto day = SampleDay(target.filename().string())) {
            const timeval times[2] = {{*day, 0}, {*day, 0}};
            utimes(target.c_str(), times);
        }
        ++copied;
    }
    return copied;
}

}  // namespace NimboHost
