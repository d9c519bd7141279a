/*
 * Builds small asset bundles in memory, reads their index back and checks that names, types and
 * data survive. The same two-asset file is then damaged, by hand-picked edits as well as by
 * systematic cuts and byte flips, to see that the reader answers with an error or with ranges
 * inside the file. The hand-picked edits write to fixed byte positions, so they depend on the
 * layout and on the assets that TwoAssets supplies.
 */
#include "engine/assets/AssetBundleFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The corruption table relies on these values: the first name has 4 bytes, and the data is 15 + 4
// = 19 bytes long. The second asset holds 0 and 255 to show that data is not treated as text.
std::vector<AssetBundleFormat::Entry> TwoAssets() {
    return {{"Card", "Prefab", Of("{\"name\":\"Card\"}")}, {"Beep", "AudioClip", Bytes{0, 1, 2, 255}}};
}

// A failed write is recorded with EXPECT because ASSERT cannot be used in a function that returns
// a value; the caller then goes on with an empty file.
Bytes Written(const std::vector<AssetBundleFormat::Entry>& entries) {
    auto bytes = AssetBundleFormat::Write(entries);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? bytes.value() : Bytes{};
}

// Overwrites four bytes, lowest first: 5000 (0x1388) becomes 88 13 00 00. The file must already
// reach at + 3, since nothing is resized.
void PutU32(Bytes& file, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(AssetBundleFormat, ReadsBackWhatWasWritten) {
    const auto assets = TwoAssets();
    Bytes file = Written(assets);
    auto index = AssetBundleFormat::ReadIndex(file);
    ASSERT_TRUE(index.ok()) << index.error();
    ASSERT_EQ(index.value().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& located = index.value()[i];
        const auto& written = assets[i];
        EXPECT_EQ(located.name, written.name);
        EXPECT_EQ(located.type, written.type);
        // The offset counts from the start of the file, not from the start of the data area.
        EXPECT_EQ(Bytes(file.begin() + located.offset, file.begin() + located.offset + located.size), written.data);
    }
}

TEST(AssetBundleFormat, AnEmptyBundleIsValid) {
    auto index = AssetBundleFormat::ReadIndex(Written({}));
    ASSERT_TRUE(index.ok()) << index.error();
    EXPECT_TRUE(index.value().empty());
}

TEST(AssetBundleFormat, WriterRefusesNamesThatCannotBeRead) {
    EXPECT_FALSE(AssetBundleFormat::Write({{"", "Prefab", {}}}).ok());
    // Names must be unique across types: a Prefab and a Material cannot share "A".
    EXPECT_FALSE(AssetBundleFormat::Write({{"A", "Prefab", {}}, {"A", "Material", {}}}).ok());
    EXPECT_FALSE(AssetBundleFormat::Write({{std::string(70000, 'x'), "Prefab", {}}}).ok());
}

struct Corruption {
    const char* what;
    void (*damage)(Bytes& file);
    const char* reason;  // part of the error text
};

// Header: magic 0-3, version 4-7, count 8-11, data size 12-19; the first
// record starts at 20 with its name length.
const Corruption kCorruptions[] = {
    {"empty file", [](Bytes& f) { f.clear(); }, "shorter than a bundle header"},
    {"cut inside the header", [](Bytes& f) { f.resize(10); }, "shorter than a bundle header"},
    {"garbage", [](Bytes& f) { f.assign(64, 0xAB); }, "not an asset bundle"},
    {"other version", [](Bytes& f) { PutU32(f, 4, 7); }, "unsupported bundle version 7"},
    {"count larger than the file", [](Bytes& f) { PutU32(f, 8, 0xFFFFFFFF); }, "does not fit"},
    {"count one too many", [](Bytes& f) { PutU32(f, 8, 3); }, "index is truncated"},
    {"name longer than the file",
     [](Bytes& f) {
         // Raises the name length from 4 to 65535, far beyond the end of the file.
         f[20] = 0xFF;
         f[21] = 0xFF;
     },
     "index is truncated at asset 0"},
    {"empty name", [](Bytes& f) { f[20] = 0; }, ""},
    {"data size larger", [](Bytes& f) { PutU32(f, 12, 5000); }, "data area is truncated"},
    {"data size smaller", [](Bytes& f) { PutU32(f, 12, 3); }, "outside the data area"},
    {"cut inside the data", [](Bytes& f) { f.pop_back(); }, "truncated"},
    {"bytes after the data", [](Bytes& f) { f.push_back(0); }, "follow the data area"},
};

TEST(AssetBundleFormat, DamagedFilesGiveAReason) {
    for (const Corruption& corruption : kCorruptions) {
        // Each case damages a fresh copy, so no edit carries over to the next.
        Bytes file = Written(TwoAssets());
        corruption.damage(file);
        auto index = AssetBundleFormat::ReadIndex(file);
        ASSERT_FALSE(index.ok()) << corruption.what;
        EXPECT_NE(index.error().find(corruption.reason), std::string::npos) << corruption.what << ": " << index.error();
    }
}

// Whatever a damaged file claims, every range the reader accepts lies inside it.
TEST(AssetBundleFormat, EveryTruncationAndFlippedByteIsSafe) {
    const Bytes intact = Written(TwoAssets());
    // Rejection is fine here, and so is acceptance: a flip inside the asset data can leave the
    // index intact. Only accepted ranges are checked.
    auto checkInside = [](const Bytes& file) {
        auto index = AssetBundleFormat::ReadIndex(file);
        if (!index.ok()) return;
        for (const auto& asset : index.value()) EXPECT_LE(asset.offset + asset.size, file.size());
    };
    // Stops one short of the full size, as the whole file is valid; each shorter prefix must be
    // refused.
    for (size_t length = 0; length < intact.size(); ++length) {
        Bytes cut(intact.begin(), intact.begin() + length);
        EXPECT_FALSE(AssetBundleFormat::ReadIndex(cut).ok()) << "cut at " << length;
    }
    for (size_t at = 0; at < intact.size(); ++at) {
        // Flips the lowest bit, the highest bit, then all eight: a count of 2 becomes 3, 130 or
        // 253 in its low byte.
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            Bytes damaged = intact;
            damaged[at] ^= flip;
            checkInside(damaged);
        }
    }
}

}  // namespace
}  // namespace Engine
