#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The pieces of the engine's binary formats: little-endian numbers of 1 to 8
// bytes and texts after a 2-byte length.
inline void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    PutNumber(out, text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
}

// Reads them forward through a byte range; every read first checks what is left.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    std::size_t position() const { return m_At; }
    std::size_t left() const { return m_Bytes.size() - m_At; }

    bool Number(std::uint64_t& value, int bytes) {
        if (left() < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(m_Bytes[m_At + static_cast<std::size_t>(i)]) << (8 * i);
        m_At += static_cast<std::size_t>(bytes);
        return true;
    }

    bool Text(std::string& text) {
        std::uint64_t length = 0;
        if (!Number(length, 2) || left() < length) return false;
        text.assign(reinterpret_cast<const char*>(m_Bytes.data() + m_At), length);
        m_At += length;
        return true;
    }

private:
    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_At = 0;
};

}  // namespace Engine
