#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/TempFolder.h"

namespace NimboTest {

// Real image files for tests, encoded from a known pattern: pixel (x, y) has
// red x * 7, green y * 5, blue x + y (all mod 256) and, with four channels,
// alpha 200.
std::vector<std::uint8_t> PatternPixels(int width, int height, int channels);
std::vector<std::uint8_t> EncodePng(int width, int height, int channels);
std::vector<std::uint8_t> EncodeJpeg(int width, int height);
std::vector<std::uint8_t> EncodeBmp(int width, int height);
// The pattern as a 24-bit BMP whose rows are stored from the top down (a
// negative height in its header), as some tools write them.
std::vector<std::uint8_t> EncodeTopDownBmp(int width, int height);

// A PNG written chunk by chunk, for what the encoder above never writes:
// 8-bit samples of the colour type (0 grey, 2 RGB, 4 grey and alpha, 6
// RGBA), `samples` holding the rows one after another (unfiltered, and
// stored without compression, so that a flipped bit in the image data
// changes a sample and nothing else), and a tRNS chunk holding `colourKey`
// when it is not empty.
std::vector<std::uint8_t> WritePng(int width, int height, int colourType, const std::vector<std::uint8_t>& samples,
                                   const std::vector<std::uint8_t>& colourKey = {});
// Flips one bit in the middle of the data of the file's first IDAT chunk;
// with `reseal`, its checksum is made to match again, so that only the
// compressed stream's own check can tell.
void FlipBitInPngImageData(std::vector<std::uint8_t>& png, bool reseal);

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace NimboTest
