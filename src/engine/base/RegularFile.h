#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// A file opened for reading only when it is a regular file. Opening never
// waits (a FIFO or a device named like the file is found out, not read), and
// the kind and size are taken from the opened file itself, so what is read
// is what was judged. Reads go forward from the start. Owns the open file;
// one thread at a time.
class RegularFile {
public:
    enum class State { Open, Missing, NotRegular, Unreadable };

    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    State state() const { return m_State; }
    bool isOpen() const { return m_State == State::Open; }
    // Why the file is not open, in words for a log line.
    const std::string& error() const { return m_Error; }
    // The size when it was opened; 0 unless open.
    std::uint64_t size() const { return m_Size; }
    // Fills `out` from the current position; false when the file ends sooner
    // or a read fails.
    [[nodiscard]] bool Read(std::span<std::uint8_t> out);

private:
    int m_Descriptor = -1;
    State m_State = State::Missing;
    std::string m_Error;
    std::uint64_t m_Size = 0;
};

}  // namespace Engine
