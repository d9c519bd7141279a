/*
 * Checks the RIFF and WAVE tags, then walks the chunks inside the size the RIFF header states,
 * ignoring bytes after it. The first fmt chunk gives the sample layout and the first data chunk
 * its byte length, in either order; other chunks are skipped by size. The frame count is worked
 * out after the walk, once both are known.
 */
#include "engine/audio/WavFormat.h"

#include <climits>
#include <optional>
#include <string>

#include "engine/base/HeaderFields.h"

namespace Engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kIeeeFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

struct Format {
    int channels;
    int frequency;
    int blockAlign;
};

std::string At(std::uint64_t offset) { return " at byte " + std::to_string(offset); }

// The caller has checked that `size` bytes from `body` lie in the file, so only `size` has to be
// tested before the fixed offsets are read.
ErrorOr<Format> ReadFormat(std::span<const std::uint8_t> bytes, std::size_t body, std::uint32_t size) {
    if (size < 16) return Error{"fmt chunk too short (" + std::to_string(size) + " bytes)"};
    std::uint16_t format = ReadU16(bytes, body);
    const std::uint16_t channels = ReadU16(bytes, body + 2);
    const std::uint32_t rate = ReadU32(bytes, body + 4);
    const std::uint16_t blockAlign = ReadU16(bytes, body + 12);
    const std::uint16_t bits = ReadU16(bytes, body + 14);
    if (format == kExtensible) {
        if (size < 40) return Error{"extensible fmt chunk too short (" + std::to_string(size) + " bytes)"};
        format = ReadU16(bytes, body + 24);  // the first field of the sub-format id
    }
    if (format != kPcm && format != kIeeeFloat)
        return Error{"unsupported sample format " + std::to_string(format) + " (PCM or IEEE float only)"};
    if (channels == 0) return Error{"no channels"};
    if (rate == 0 || rate > INT_MAX) return Error{"bad sample rate " + std::to_string(rate)};
    if (bits == 0) return Error{"0 bits per sample"};
    // Two channels of 12 bits need 2 * ((12 + 7) / 8) = 4 bytes. With channels and bits above
    // zero, a block align that passes is at least 1, which the frame count's division relies on.
    if (blockAlign != channels * ((bits + 7) / 8))
        return Error{"block align " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                     " channels of " + std::to_string(bits) + " bits"};
    return Format{channels, static_cast<int>(rate), blockAlign};
}

}  // namespace

ErrorOr<AudioStreamInfo> ReadWavInfo(std::span<const std::uint8_t> bytes) {
    const std::uint64_t size = bytes.size();
    if (size < 12) return Error{"too short for a RIFF header (" + std::to_string(size) + " bytes)"};
    if (!HasTag(bytes, 0, "RIFF")) return Error{"not a RIFF file"};
    if (!HasTag(bytes, 8, "WAVE")) return Error{"not a WAVE file"};
    // Added in 64 bits, since a 32-bit sum would wrap for a stated size near 4 GiB.
    const std::uint64_t end = 8 + std::uint64_t{ReadU32(bytes, 4)};
    if (end > size)
        return Error{"truncated: the RIFF chunk ends at byte " + std::to_string(end) + ", the file has " +
                     std::to_string(size) + " bytes"};

    std::optional<Format> format;
    std::optional<std::uint32_t> dataSize;
    for (std::uint64_t at = 12; at < end;) {
        if (end - at < 8) return Error{"truncated chunk header" + At(at)};
        const std::uint32_t chunkSize = ReadU32(bytes, at + 4);
        const std::uint64_t body = at + 8;
        if (chunkSize > end - body) return Error{"chunk" + At(at) + " runs past the end of the file"};
        if (!format && HasTag(bytes, at, "fmt ")) {
            ErrorOr<Format> read = ReadFormat(bytes, body, chunkSize);
            if (!read.ok()) return Error{read.error()};
            format = read.value();
        } else if (!dataSize && HasTag(bytes, at, "data")) {
            dataSize = chunkSize;
        }
        // After an odd last chunk this may land one past `end`; the loop's `<` test ends the walk
        // there before `end - at` is formed.
        at = body + chunkSize + (chunkSize & 1u);  // chunks are padded to even sizes
    }
    if (!format) return Error{"no fmt chunk"};
    if (!dataSize) return Error{"no data chunk"};
    // Integer division drops a partial last frame: 1002 bytes at 4 a frame count as 250.
    return AudioStreamInfo{format->channels, format->frequency, *dataSize / format->blockAlign};
}

}  // namespace Engine
