/*
 * Keeps a temporary folder for as long as its object lives, with a path no other object of the
 * process shares.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace NimboTest {

TempFolder::TempFolder() {
    // Counts over the whole process, so the first two folders end in "-1" and "-2".
    static std::atomic<int> made{0};
    m_Path = std::filesystem::temp_directory_path() /
             ("nimbo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // An earlier process with the same id may have left a folder here.
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void TempFolder::Write(const std::string& relativePath, std::string_view content) const {
    const std::filesystem::path file = m_Path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace NimboTest
