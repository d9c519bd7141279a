#pragma once

#include <optional>
#include <string>
#include <utility>

namespace NimboHost {

// One host per data folder: an advisory lock (flock) on the file
// "nimbo.lock" in it, which holds the pid of the host that has it. The lock
// lasts as long as the object (the process's end releases it too). Made on
// the main thread at start, before anything reads or writes the folder.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "nimbo.lock";

    // The lock of `folder`, or nothing with the reason in `error` (another
    // host holds it, naming its pid, or the lock file cannot be made).
    static std::optional<DataFolderLock> Take(const std::string& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept : m_Descriptor(other.m_Descriptor) { other.m_Descriptor = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept {
        std::swap(m_Descriptor, other.m_Descriptor);
        return *this;
    }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) : m_Descriptor(descriptor) {}

    int m_Descriptor = -1;
};

}  // namespace NimboHost
