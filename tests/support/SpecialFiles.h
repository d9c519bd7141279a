#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace NimboTest {

// Files that are expensive or odd to meet on a real disk, made cheaply for
// tests of readers that must not trust them.

// A file of `size` bytes that starts with `head` and holds nothing else: the
// rest is a hole, so a file of gigabytes costs no disk and no time to make.
void WriteSparseFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& head, std::uint64_t size);
// A FIFO (named pipe) at the path; opening it to read would wait for a writer.
void MakeFifo(const std::filesystem::path& path);

}  // namespace NimboTest
