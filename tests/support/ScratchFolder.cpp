/*
 * Gives a running test its own folder: the constructor derives the path from the test's name and
 * the process id and empties it, Write fills it, and the destructor deletes it.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace NimboTest {

ScratchFolder::ScratchFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    // Parameterised tests have slashes in their names, as in "Sizes/Load.Works/0", which would
    // otherwise make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    m_Path = std::filesystem::temp_directory_path() / "nimbo-tests" / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
}

ScratchFolder::~ScratchFolder() {
    // The overload taking an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

void ScratchFolder::Write(const std::string& relativePath, std::string_view content) const {
    const std::filesystem::path file = m_Path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace NimboTest
