/*
 * Makes a huge-looking file and a named pipe through POSIX calls, reporting failures as test
 * failures.
 */
#include "support/SpecialFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace NimboTest {

void WriteSparseFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& head, std::uint64_t size) {
    std::filesystem::create_directories(path.parent_path());
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_GE(descriptor, 0) << path;
    EXPECT_EQ(::write(descriptor, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    // Growing the file past `head` leaves a hole that reads as zeros; a smaller `size` would cut
    // `head` short.
    EXPECT_EQ(::ftruncate(descriptor, static_cast<off_t>(size)), 0);
    ::close(descriptor);
}

void MakeFifo(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

}  // namespace NimboTest
