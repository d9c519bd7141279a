#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace NimboTest {

// A fresh, empty folder for one test (under the system's temporary folder,
// named after the test and the process), removed with everything in it when
// the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    // Writes `content` byte for byte to the relative path, creating its folders.
    void Write(const std::string& relativePath, std::string_view content) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace NimboTest
