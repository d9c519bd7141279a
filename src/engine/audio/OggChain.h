#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The links of a chained Ogg file: whole Ogg streams stored one after the
// other, each opening with its own beginning-of-stream pages (as `cat a.ogg
// b.ogg` makes). A file of one stream is one link. Only the page headers are
// read, each checked to lie inside `bytes`; at the first bytes that are not a
// whole page the walk stops and the rest stays with the last link, for the
// decoder to judge.
std::vector<std::span<const std::uint8_t>> OggChainLinks(std::span<const std::uint8_t> bytes);

}  // namespace Engine
