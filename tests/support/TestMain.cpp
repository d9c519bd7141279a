#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/text/Font.h"

// Leaks that LeakSanitizer reports in libraries we do not build; only the
// sanitizer builds look this function up. libsndfile 1.2.0 leaves libvorbis's
// stream information allocated when it refuses a damaged Ogg Vorbis file, and
// the clip tests open such files on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

// Every test program starts with its own empty data folder, so tests never
// read or write the user's real one, and with the package the build made as
// its streaming assets, as the host has. The default font is opened from
// that package at once, before a test points the streaming assets elsewhere.
// Mesa's shader cache stays off, for this program and the hosts it starts:
// tests write nothing into the home folder, and the cache's worker thread
// leaves thread-local storage that LeakSanitizer's exit scan trips over.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    auto data = std::filesystem::temp_directory_path() / ("nimbo-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    Engine::Application::SetPersistentDataPath(data.string());
    Engine::Application::SetStreamingAssetsPath(NIMBO_TEST_PACKAGE_DIR);
    Engine::Font::Default();
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
