#pragma once

#include <cstddef>
#include <string_view>

namespace Nimbo {

// The form of an Android package name as the shell accepts one from outside
// (store records, the assistant's messages): 1 to kMaxLength characters,
// dot-separated parts of letters, digits and "_", no part empty. Checked in
// one pass over the characters, so that no length of input costs more than
// its own reading.
class PackageName {
public:
    static constexpr std::size_t kMaxLength = 255;

    PackageName() = delete;
    static bool IsValid(std::string_view name);
};

}  // namespace Nimbo
