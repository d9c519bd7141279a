#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ErrorOr.h"

namespace Engine {

// Small helpers for files the program reads from its own folders.
// Stateless; callable from any thread.

// True when a relative path has a ".." segment (between "/" or "\"
// separators, or at either end), so that it could reach above the folder it
// is meant to be read from.
bool HasParentSegment(std::string_view path);

// The whole content of a regular file, byte for byte; nothing when there is
// no such file. A file that exists but cannot be read is an error.
ErrorOr<std::optional<std::string>> ReadWholeFile(const std::string& path);

}  // namespace Engine
