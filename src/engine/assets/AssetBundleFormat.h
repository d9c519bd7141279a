#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

// The byte layout of an asset bundle file (docs/ASSET_BUNDLES.md): a header,
// an index of named, typed assets and the data area their bytes lie in. All
// numbers are little-endian.
//
//   "NBND"  u32 version (1)  u32 asset count  u64 data size
//   per asset: u16 name length, name, u16 type length, type,
//              u64 offset in the data area, u64 size
//   the data area (exactly `data size` bytes, then the end of the file)
//
// Write builds a file; ReadIndex checks every length and range against the
// bytes actually there before anything is read, so a truncated, resized or
// garbage file gives a reason and never a read past the end. ReadHeader
// lets a reader check a file's declared sizes against its length from the
// header alone, before reading the rest.
// Stateless; callable from any thread.
class AssetBundleFormat {
public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 4 + 4 + 4 + 8;

    // What a header declares.
    struct Header {
        std::uint64_t count = 0;
        std::uint64_t dataSize = 0;
    };

    // One asset, as the writer takes it.
    struct Entry {
        std::string name;
        std::string type;
        std::vector<std::uint8_t> data;
    };

    // One asset, as the reader finds it: where its bytes lie in the file.
    struct Located {
        std::string name;
        std::string type;
        std::size_t offset = 0;  // from the start of the file
        std::size_t size = 0;
    };

    // Names must be unique and not empty; names and types at most 65535 bytes.
    static ErrorOr<std::vector<std::uint8_t>> Write(const std::vector<Entry>& entries);
    // The header of a file of fileSize bytes, from its first kHeaderSize
    // bytes (more are ignored); a reason when it is no bundle header or
    // declares an index or data area that a file of that length cannot hold.
    static ErrorOr<Header> ReadHeader(std::span<const std::uint8_t> head, std::uint64_t fileSize);
    static ErrorOr<std::vector<Located>> ReadIndex(std::span<const std::uint8_t> file);
};

}  // namespace Engine
