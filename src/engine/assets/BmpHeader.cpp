/*
 * Reads a BMP's size from fixed places in its headers and checks that the file can hold the rows
 * it declares. The checks build on one another: the header's length comes first, so that each
 * field read lies inside the file, then the variant, then the size, and last the extent of the
 * pixel rows, whose arithmetic relies on the size limit.
 */
#include "engine/assets/BmpHeader.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/Texture2D.h"

namespace Engine {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::array<std::uint32_t, 6> kInfoHeaderSizes{12, 40, 52, 56, 108, 124};
constexpr std::array<std::uint32_t, 6> kBitsPerPixel{1, 4, 8, 16, 24, 32};
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Puts together a little-endian number of up to 4 bytes: 0x36, 0x01 gives 54 + 256 = 310. The
// caller must have checked that the bytes are there.
std::uint32_t Little(std::span<const std::uint8_t> file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(file[at + i]) << (8 * i);
    return value;
}

template <std::size_t N>
bool IsOneOf(std::uint32_t value, const std::array<std::uint32_t, N>& values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

ErrorOr<BmpHeader> BmpHeader::Read(std::span<const std::uint8_t> file) {
    // The two fields read next end at byte 18, which is what this asks for.
    if (file.size() < kFileHeaderSize + 4) return Error{"corrupt BMP: the header is cut short"};
    const std::uint32_t pixelsAt = Little(file, 10, 4);
    const std::uint32_t infoSize = Little(file, 14, 4);
    if (!IsOneOf(infoSize, kInfoHeaderSizes))
        return Error{"unsupported BMP variant: an info header of " + std::to_string(infoSize) + " bytes"};
    // infoSize is one of the listed sizes by now, so the sum cannot wrap. It covers the fields
    // below: up to byte 26 for the 12-byte header, up to byte 34 for the others.
    if (file.size() < kFileHeaderSize + infoSize) return Error{"corrupt BMP: the header is cut short"};

    // The old OS/2 header holds 16-bit sizes and no compression.
    const bool core = infoSize == 12;
    // The 12-byte header's sizes are unsigned; the others are signed, and the cast to int32 keeps
    // a negative height negative.
    const std::int64_t width = core ? std::int64_t{Little(file, 18, 2)} : std::int32_t(Little(file, 18, 4));
    const std::int64_t height = core ? std::int64_t{Little(file, 20, 2)} : std::int32_t(Little(file, 22, 4));
    const std::uint32_t bits = Little(file, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? kUncompressed : Little(file, 30, 4);

    if (compression == kRle8 || compression == kRle4) return Error{"unsupported BMP variant: RLE compression"};
    if (compression != kUncompressed && compression != kBitFields)
        return Error{"unsupported BMP variant: compression " + std::to_string(compression)};
    if (!IsOneOf(bits, kBitsPerPixel))
        return Error{"unsupported BMP variant: " + std::to_string(bits) + " bits per pixel"};
    // Negated in 64 bits, since the lowest 32-bit value has no positive counterpart in 32.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width < 1 || rows < 1)
        return Error{"corrupt BMP: a size of " + std::to_string(width) + " x " + std::to_string(height)};
    if (width > Texture2D::kMaxSize || rows > Texture2D::kMaxSize) return Texture2D::TooLarge(width, rows);

    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 words, so 12 bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // Summed in 64 bits, so that a pixel offset near the 32-bit limit cannot wrap to a small end.
    const std::uint64_t end = pixelsAt + rowBytes * static_cast<std::uint64_t>(rows);
    if (file.size() < end)
        return Error{"corrupt BMP: the pixel rows are cut short (the file has " + std::to_string(file.size()) + " of " +
                     std::to_string(end) + " bytes)"};
    return BmpHeader{static_cast<int>(width), static_cast<int>(rows)};
}

}  // namespace Engine
