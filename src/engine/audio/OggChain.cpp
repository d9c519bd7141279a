/*
 * Walks an Ogg byte range page by page, using the sizes in each header, and cuts it wherever a new
 * group of beginning-of-stream pages opens. The walk only collects start offsets; the spans are
 * cut afterwards, each running up to the next start. They view the caller's bytes, so those must
 * outlive the result.
 */
#include "engine/audio/OggChain.h"

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

constexpr std::size_t kPageHeaderSize = 27;  // "OggS", version, type, granule, serial, sequence, checksum, segments
constexpr std::size_t kTypeAt = 5;
constexpr std::size_t kSegmentsAt = 26;
constexpr std::uint8_t kBeginsStream = 0x02;
constexpr std::string_view kCapture = "OggS";

bool IsPageAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes.size() - at >= kPageHeaderSize &&
           std::equal(kCapture.begin(), kCapture.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::span<const std::uint8_t>> OggChainLinks(std::span<const std::uint8_t> bytes) {
    // Offset 0 is a start whatever the bytes hold, so even empty input yields one link, an empty
    // one.
    std::vector<std::size_t> starts{0};
    bool previousBegins = true;  // the pages that begin the streams of one link come first, side by side
    for (std::size_t at = 0; IsPageAt(bytes, at);) {
        const std::size_t segments = bytes[at + kSegmentsAt];
        const std::size_t table = at + kPageHeaderSize;
        if (bytes.size() - table < segments) break;
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i) bodySize += bytes[table + i];
        const std::size_t body = table + segments;
        if (bytes.size() - body < bodySize) break;
        const bool begins = (bytes[at + kTypeAt] & kBeginsStream) != 0;
        // Pages flagged begin, begin, data, begin, data give starts at the first and the fourth
        // page; the second continues the group.
        if (begins && !previousBegins) starts.push_back(at);
        previousBegins = begins;
        at = body + bodySize;
    }
    std::vector<std::span<const std::uint8_t>> links;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        links.push_back(bytes.subspan(starts[i], end - starts[i]));
    }
    return links;
}

}  // namespace Engine
