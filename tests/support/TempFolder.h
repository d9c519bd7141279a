#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace NimboTest {

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes. Each one has its own name, so a test
// may hold several.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    // The path of a file inside it (not created).
    std::string File(std::string_view relative) const { return (m_Path / relative).string(); }
    // Writes `content` byte for byte to the relative path, creating its folders.
    void Write(const std::string& relativePath, std::string_view content) const;

private:
    std::filesystem::path m_Path;
};

}  // namespace NimboTest
