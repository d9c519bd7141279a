/*
 * Takes an exclusive flock on a file in the data folder, then writes this process's pid into it. A
 * process that finds the file locked reads that pid only to word its error. The kernel's lock
 * decides who holds the folder, not the text, so a file left behind with an old pid does not by
 * itself block a start.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace NimboHost {
namespace {

// The pid the holder wrote, as text; empty when it has not written it yet.
std::string HolderPid(int descriptor) {
    std::array<char, 32> text{};
    const ssize_t got = ::pread(descriptor, text.data(), text.size() - 1, 0);
    std::string pid(text.data(), got > 0 ? static_cast<size_t>(got) : 0);
    while (!pid.empty() && (pid.back() < '0' || pid.back() > '9')) pid.pop_back();
    for (char c : pid)
        if (c < '0' || c > '9') return {};
    return pid;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + kFileName;
    // There is no O_TRUNC here: until the flock succeeds, the file may hold a live holder's pid.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // The object owns the descriptor from here, so the early returns below close it.
    DataFolderLock lock(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "the lock file " + path + " is not a regular file";
        return std::nullopt;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            error = "cannot lock " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        const std::string pid = HolderPid(descriptor);
        error = "the data folder " + folder + " is in use by another nimbo" + (pid.empty() ? "" : " (pid " + pid + ")");
        return std::nullopt;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptying comes first because a shorter pid would leave old digits: "42\n" over "12345\n"
    // gives "42\n45\n", which HolderPid rejects as not a number.
    if (::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, pid.data(), pid.size(), 0) < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return lock;
}

DataFolderLock::~DataFolderLock() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
}

}  // namespace NimboHost
