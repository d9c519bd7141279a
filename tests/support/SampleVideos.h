#pragma once

#include <string>
#include <string_view>

namespace NimboTest {

// The full path of a sample video of tests/support/videos (its README says what each holds).
std::string SampleVideo(std::string_view name);

}  // namespace NimboTest
