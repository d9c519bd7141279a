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

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace NimboTest
