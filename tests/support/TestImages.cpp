/*
 * Makes image files in memory, some through stb's encoders and some laid out byte by byte where a
 * header field or chunk must be chosen exactly. The encoders that take only a size draw their
 * pixels from one pattern function, so a test can call it too and compare what a decoder gives
 * back. Append gathers stb's output, and the Put helpers write numbers in the byte order each
 * format wants: little-endian for BMP, big-endian for PNG.
 */
#include "support/TestImages.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <string>

namespace NimboTest {
namespace {

// The write callback for stb, which may hand over a file in several pieces; `context` is the
// vector that collects them in order.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    auto* begin = static_cast<std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// Lowest byte first: 54 in four bytes becomes 36 00 00 00 in hexadecimal.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t Crc(const std::uint8_t* bytes, std::size_t length) {
    return static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(length)));
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data, so an empty chunk still takes 12 bytes.
void PutChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    PutBig(png, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, since the insertions below may move the vector's storage.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBig(png, Crc(png.data() + typeAt, png.size() - typeAt));
}

}  // namespace

// Rows run from the top without padding. Values wrap at 256: at x = 37 the red is 259 - 256 = 3.
// Any channel count but 4 yields three bytes per pixel.
std::vector<std::uint8_t> PatternPixels(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height * channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            pixels.push_back(static_cast<std::uint8_t>(x * 7));
            pixels.push_back(static_cast<std::uint8_t>(y * 5));
            pixels.push_back(static_cast<std::uint8_t>(x + y));
            if (channels == 4) pixels.push_back(200);
        }
    return pixels;
}

std::vector<std::uint8_t> EncodePng(int width, int height, int channels) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, channels);
    stbi_write_png_to_func(&Append, &bytes, width, height, channels, pixels.data(), width * channels);
    return bytes;
}

std::vector<std::uint8_t> EncodeJpeg(int width, int height) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, 3);
    // JPEG loses detail even at quality 95, so decoded pixels come only near the pattern.
    stbi_write_jpg_to_func(&Append, &bytes, width, height, 3, pixels.data(), 95);
    return bytes;
}

std::vector<std::uint8_t> EncodeBmp(int width, int height) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, 3);
    stbi_write_bmp_to_func(&Append, &bytes, width, height, 3, pixels.data());
    return bytes;
}

std::vector<std::uint8_t> EncodeTopDownBmp(int width, int height) {
    const auto pixels = PatternPixels(width, height, 3);
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of colour and a
    // row of 16.
    const auto rowBytes = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    // The pixels follow the 14-byte file header and the 40-byte info header.
    const std::uint32_t pixelsAt = 14 + 40;
    std::vector<std::uint8_t> bmp{'B', 'M'};
    PutLittle(bmp, pixelsAt + rowBytes * static_cast<std::uint32_t>(height), 4);
    PutLittle(bmp, 0, 4);
    PutLittle(bmp, pixelsAt, 4);
    PutLittle(bmp, 40, 4);
    PutLittle(bmp, static_cast<std::uint32_t>(width), 4);
    // The cast keeps the two's complement bits, so a height of 2 is stored as FE FF FF FF and read
    // back as -2.
    PutLittle(bmp, static_cast<std::uint32_t>(-height), 4);
    PutLittle(bmp, 1, 2);   // planes
    PutLittle(bmp, 24, 2);  // bits per pixel
    PutLittle(bmp, 0, 4);   // uncompressed
    PutLittle(bmp, rowBytes * static_cast<std::uint32_t>(height), 4);
    for (int i = 0; i < 4; ++i) PutLittle(bmp, 0, 4);  // resolution, palette
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * width + x) * 3);
            bmp.insert(bmp.end(), {pixels[at + 2], pixels[at + 1], pixels[at]});  // BGR
        }
        // Adds the row's padding, which is nothing when the width is a multiple of 4.
        bmp.resize(bmp.size() + rowBytes - static_cast<std::size_t>(width * 3), 0);
    }
    return bmp;
}

std::vector<std::uint8_t> WritePng(int width, int height, int colourType, const std::vector<std::uint8_t>& samples,
                                   const std::vector<std::uint8_t>& colourKey) {
    // Derived from the samples, so their number must divide evenly by `height`, which must not be
    // 0: 12 samples in 2 rows give 6 bytes each.
    const std::size_t rowBytes = samples.size() / static_cast<std::size_t>(height);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // PNG puts a filter byte in front of every row, inside the compressed stream.
        raw.push_back(0);  // no filter
        const auto row = samples.begin() + static_cast<long>(rowBytes * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<long>(rowBytes));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_NO_COMPRESSION);
    // compressBound gave only an upper limit; compress2 has set the size really used.
    packed.resize(packedSize);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    PutBig(header, static_cast<std::uint32_t>(width));
    PutBig(header, static_cast<std::uint32_t>(height));
    // Bit depth 8 and the colour type, then compression, filter method and interlacing, all 0.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(colourType), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    // The tRNS chunk has to stand before the first IDAT.
    if (!colourKey.empty()) PutChunk(png, "tRNS", colourKey);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

// The file must contain an IDAT chunk, as its position is used without a check. Flipping is its
// own inverse: a second call with the same `reseal` restores the bytes.
void FlipBitInPngImageData(std::vector<std::uint8_t>& png, bool reseal) {
    static constexpr std::uint8_t kIdat[] = {'I', 'D', 'A', 'T'};
    const auto type = std::search(png.begin(), png.end(), std::begin(kIdat), std::end(kIdat));
    const auto typeAt = static_cast<std::size_t>(type - png.begin());
    // The chunk's big-endian length is in the four bytes just before its type.
    const std::uint32_t length = static_cast<std::uint32_t>(png[typeAt - 4]) << 24 | png[typeAt - 3] << 16 |
                                 png[typeAt - 2] << 8 | png[typeAt - 1];
    // The data begins four bytes after the type's start. With a length of 100 this changes data
    // byte 50.
    png[typeAt + 4 + length / 2] ^= 0x10;
    if (!reseal) return;
    // Covers the type and the changed data, as in PutChunk, and replaces the four bytes after the
    // data.
    const std::uint32_t crc = Crc(png.data() + typeAt, 4 + length);
    for (int i = 0; i < 4; ++i)
        png[typeAt + 4 + length + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace NimboTest
