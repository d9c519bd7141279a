#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

// Fields of binary file headers: four-character tags and unsigned
// little-endian numbers. The caller has checked that the field lies inside
// `bytes`.
inline bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

inline std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(ReadLittleEndian(bytes, at, 4));
}

inline std::uint64_t ReadU64(std::span<const std::uint8_t> bytes, std::size_t at) {
    return ReadLittleEndian(bytes, at, 8);
}

}  // namespace Engine
