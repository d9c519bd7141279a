/*
 * Walks the file page by page and gathers the stream's shape on the way. The first page must begin
 * a stream and carry the Vorbis identification header, which fixes the channels, the rate and the
 * serial number to follow. Later pages with that serial can only raise the frame count, while
 * pages of other streams are checked for size and passed over. The first problem found ends the
 * walk with an error.
 */
#include "engine/audio/OggVorbisFormat.h"

#include <climits>
#include <optional>
#include <string>

#include "engine/base/HeaderFields.h"

namespace Engine {
namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kIdentificationSize = 30;
constexpr std::uint8_t kBeginsStream = 0x02;
// All bits set marks a page on which no packet ends, so it holds no position.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

std::string At(std::size_t offset) { return " at byte " + std::to_string(offset); }

// The identification header: packet type 1, "vorbis", version, channels, rate.
ErrorOr<AudioStreamInfo> ReadIdentification(std::span<const std::uint8_t> bytes, std::size_t body,
                                            std::size_t bodySize) {
    // The size test stands first: with 30 bytes in the page body, this read and the fixed offsets
    // below stay inside it.
    if (bodySize < kIdentificationSize || bytes[body] != 1 || !HasTag(bytes, body + 1, "vorbis"))
        return Error{"not an Ogg Vorbis stream"};
    const std::uint32_t version = ReadU32(bytes, body + 7);
    if (version != 0) return Error{"unsupported Vorbis version " + std::to_string(version)};
    const int channels = bytes[body + 11];
    const std::uint32_t rate = ReadU32(bytes, body + 12);
    if (channels == 0) return Error{"no channels"};
    if (rate == 0 || rate > INT_MAX) return Error{"bad sample rate " + std::to_string(rate)};
    return AudioStreamInfo{channels, static_cast<int>(rate), 0};
}

}  // namespace

ErrorOr<AudioStreamInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    if (size == 0) return Error{"empty file"};
    std::optional<AudioStreamInfo> info;
    std::uint32_t serial = 0;
    for (std::size_t at = 0; at < size;) {
        if (size - at < kPageHeaderSize) return Error{"truncated Ogg page header" + At(at)};
        if (!HasTag(bytes, at, "OggS")) return Error{"no Ogg page" + At(at)};
        if (bytes[at + 4] != 0) return Error{"unsupported Ogg version " + std::to_string(bytes[at + 4]) + At(at)};
        const std::uint8_t headerType = bytes[at + 5];
        const std::uint64_t granule = ReadU64(bytes, at + 6);
        const std::uint32_t pageSerial = ReadU32(bytes, at + 14);
        const std::size_t segments = bytes[at + 26];
        const std::size_t table = at + kPageHeaderSize;
        if (size - table < segments) return Error{"Ogg page" + At(at) + " runs past the end of the file"};
        std::size_t bodySize = 0;
        // The body's length is the sum of the segment table's bytes: entries 255, 255 and 10 make
        // 520.
        for (std::size_t i = 0; i < segments; ++i) bodySize += bytes[table + i];
        const std::size_t body = table + segments;
        if (size - body < bodySize) return Error{"Ogg page" + At(at) + " runs past the end of the file"};

        if (!info) {
            if (!(headerType & kBeginsStream)) return Error{"the first Ogg page begins no stream"};
            ErrorOr<AudioStreamInfo> read = ReadIdentification(bytes, body, bodySize);
            if (!read.ok()) return Error{read.error()};
            info = read.value();
            serial = pageSerial;
        } else if (pageSerial == serial && granule != kNoGranule) {
            if (granule > static_cast<std::uint64_t>(INT64_MAX)) return Error{"bad granule position" + At(at)};
            // Keeps the largest position seen: 0, 4096 and 9000 give 9000 frames.
            if (static_cast<std::int64_t>(granule) > info->samples) info->samples = static_cast<std::int64_t>(granule);
        }
        at = body + bodySize;
    }
    // Set by now: the input is not empty, so the loop ran, and its first round either filled this
    // or returned.
    return *info;
}

}  // namespace Engine
