#pragma once

#include <optional>
#include <string>

namespace VadevFramework {

// The whole content of a file, byte for byte (not necessarily text); nothing
// when the file is absent or could not be read. An empty file is present
// and empty.
using FileBytes = std::optional<std::string>;

}  // namespace VadevFramework
