#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"

// Every test program starts with its own empty data folder, so tests never
// read or write the user's real one, and with the package the build made as
// its streaming assets, as the host has.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto data = std::filesystem::temp_directory_path() / ("nimbo-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    Engine::Application::SetPersistentDataPath(data.string());
    Engine::Application::SetStreamingAssetsPath(NIMBO_PACKAGE_DIR);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
