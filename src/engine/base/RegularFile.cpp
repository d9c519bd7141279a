/*
 * Opens the path first and judges the open descriptor afterwards. The constructor settles state,
 * error and size once; the descriptor stays non-negative only in state Open, which Read and the
 * destructor rely on.
 */
#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

RegularFile::RegularFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer, and O_NOCTTY keeps a terminal
    // from becoming the process's controlling one.
    m_Descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_Descriptor < 0) {
        m_State = errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable;
        m_Error = m_State == State::Missing ? "no such file" : std::strerror(errno);
        return;
    }
    struct stat status {};
    if (::fstat(m_Descriptor, &status) != 0) {
        m_State = State::Unreadable;
        m_Error = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        m_State = State::NotRegular;
        m_Error = "not a regular file";
    } else {
        m_State = State::Open;
        m_Size = static_cast<std::uint64_t>(status.st_size);
        return;
    }
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

RegularFile::~RegularFile() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
}

bool RegularFile::Read(std::span<std::uint8_t> out) {
    if (m_Descriptor < 0) return false;
    while (!out.empty()) {
        const ssize_t got = ::read(m_Descriptor, out.data(), out.size());
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended, so `out` may be partly filled when this returns false.
        if (got <= 0) return false;
        out = out.subspan(static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace Engine
