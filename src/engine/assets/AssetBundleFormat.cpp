/*
 * Builds bundle files and takes their index apart again. Write checks all entries before it emits
 * the header, the index and the data, in that order. ReadIndex starts with ReadHeader, so that the
 * declared count is bounded by the file's length before it sizes an allocation, then walks the
 * records and turns offsets within the data area into offsets within the file.
 */
#include "engine/assets/AssetBundleFormat.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>

#include "engine/base/ByteCursor.h"

namespace Engine {
namespace {

constexpr char kMagic[4] = {'N', 'B', 'N', 'D'};
// The smallest and the largest index record: two texts' lengths, the texts
// (empty, or of the most a length can say), offset and size.
constexpr std::uint64_t kSmallestRecord = 2 + 2 + 8 + 8;
// With the 20 fixed bytes and two texts of 65535 bytes this is 131090.
constexpr std::uint64_t kLargestRecord = kSmallestRecord + 2 * std::numeric_limits<std::uint16_t>::max();

}  // namespace

ErrorOr<std::vector<std::uint8_t>> AssetBundleFormat::Write(const std::vector<Entry>& entries) {
    // The views point into the names of entries, which outlive the set.
    std::set<std::string_view> names;
    std::uint64_t dataSize = 0;
    for (const Entry& entry : entries) {
        if (entry.name.empty()) return Error{"an asset has no name"};
        if (!names.insert(entry.name).second) return Error{"two assets are named \"" + entry.name + "\""};
        // The index stores each text's length in 16 bits, so a longer one could not be read back.
        // The message quotes only the first 64 bytes of the name.
        if (entry.name.size() > std::numeric_limits<std::uint16_t>::max() ||
            entry.type.size() > std::numeric_limits<std::uint16_t>::max())
            return Error{"the name or type of \"" + entry.name.substr(0, 64) + "\" is too long"};
        dataSize += entry.data.size();
    }
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutNumber(out, kVersion, 4);
    PutNumber(out, entries.size(), 4);
    PutNumber(out, dataSize, 8);
    // Offsets count from the start of the data area and leave no gaps: entries of 10 and 5 bytes
    // get offsets 0 and 10. The loop that appends the data must therefore keep the order of this
    // one.
    std::uint64_t offset = 0;
    for (const Entry& entry : entries) {
        PutText(out, entry.name);
        PutText(out, entry.type);
        PutNumber(out, offset, 8);
        PutNumber(out, entry.data.size(), 8);
        offset += entry.data.size();
    }
    for (const Entry& entry : entries) out.insert(out.end(), entry.data.begin(), entry.data.end());
    return out;
}

ErrorOr<AssetBundleFormat::Header> AssetBundleFormat::ReadHeader(std::span<const std::uint8_t> head,
                                                                 std::uint64_t fileSize) {
    if (head.size() < kHeaderSize || fileSize < kHeaderSize) return Error{"the file is shorter than a bundle header"};
    if (!std::equal(std::begin(kMagic), std::end(kMagic), head.begin()))
        return Error{"the file is not an asset bundle"};
    // The cursor spans exactly the 16 bytes of the three numbers below, which is why their results
    // are not tested.
    ByteCursor cursor(head.subspan(sizeof kMagic, kHeaderSize - sizeof kMagic));
    std::uint64_t version = 0;
    Header header;
    cursor.Number(version, 4);
    cursor.Number(header.count, 4);
    cursor.Number(header.dataSize, 8);
    if (version != kVersion) return Error{"unsupported bundle version " + std::to_string(version)};
    // Cannot wrap, as fileSize was found to be at least kHeaderSize.
    const std::uint64_t afterHeader = fileSize - kHeaderSize;
    if (header.dataSize > afterHeader)
        return Error{"the data area is truncated (" + std::to_string(header.dataSize) + " bytes declared, " +
                     std::to_string(afterHeader) + " after the header)"};
    // The index fills what lies between the header and the data area.
    const std::uint64_t indexSize = afterHeader - header.dataSize;
    // A file of 100 bytes that declares 40 bytes of data leaves 100 - 20 - 40 = 40 for the index,
    // so at most two records of the smallest kind.
    if (header.count > indexSize / kSmallestRecord)
        return Error{"an index of " + std::to_string(header.count) + " assets does not fit in the file"};
    // The count was read from 4 bytes, so the product fits in 64 bits. With a count of 0 a single
    // byte of index is already too much.
    if (indexSize > header.count * kLargestRecord)
        return Error{"the file is longer than an index of " + std::to_string(header.count) +
                     " assets and the data area it declares"};
    return header;
}

ErrorOr<std::vector<AssetBundleFormat::Located>> AssetBundleFormat::ReadIndex(std::span<const std::uint8_t> file) {
    ErrorOr<Header> header = ReadHeader(file, file.size());
    if (!header) return Error{header.error()};
    const std::uint64_t count = header.value().count, dataSize = header.value().dataSize;
    ByteCursor cursor(file.subspan(kHeaderSize));

    std::vector<Located> index;
    // ReadHeader has limited count to what the file can hold, so a garbage count cannot ask for a
    // huge block here.
    index.reserve(count);
    std::set<std::string_view> names;
    for (std::uint64_t i = 0; i < count; ++i) {
        Located asset;
        std::uint64_t offset = 0, size = 0;
        if (!cursor.Text(asset.name) || !cursor.Text(asset.type) || !cursor.Number(offset, 8) ||
            !cursor.Number(size, 8))
            return Error{"the index is truncated at asset " + std::to_string(i)};
        if (asset.name.empty()) return Error{"asset " + std::to_string(i) + " has no name"};
        // Compared by subtraction, because offset + size could wrap. In a data area of 100 bytes,
        // offset 90 with size 20 fails, since 20 > 10; an empty asset at offset 100 passes.
        if (offset > dataSize || size > dataSize - offset)
            return Error{"asset \"" + asset.name + "\" lies outside the data area"};
        asset.offset = static_cast<std::size_t>(offset);
        asset.size = static_cast<std::size_t>(size);
        index.push_back(std::move(asset));
    }
    // Duplicates are looked for only once the index is complete: the set holds views of the names,
    // and a view taken before the move into the vector could be left pointing at the old string.
    for (const Located& asset : index)
        if (!names.insert(asset.name).second) return Error{"two assets are named \"" + asset.name + "\""};

    // ReadHeader could only bound the index between its smallest and largest size. Its true length
    // is known now, and what is left must be the data area to the byte.
    if (cursor.left() < dataSize)
        return Error{"the data area is truncated (" + std::to_string(cursor.left()) + " of " +
                     std::to_string(dataSize) + " bytes)"};
    if (cursor.left() > dataSize)
        return Error{std::to_string(cursor.left() - dataSize) + " bytes follow the data area"};
    std::size_t dataStart = kHeaderSize + cursor.position();
    // With an index of 50 bytes the data starts at 20 + 50 = 70, so an asset at offset 10 ends up
    // at 80.
    for (Located& asset : index) asset.offset += dataStart;
    return index;
}

}  // namespace Engine
