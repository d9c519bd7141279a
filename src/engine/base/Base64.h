#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

// Standard Base64 (RFC 4648, with "=" padding): the form in which the
// Android side hands pictures over in JSON texts. Decoding is strict: a
// length that is not a multiple of four, a character outside the alphabet
// or padding anywhere but at the end is refused with a reason. Stateless;
// any thread.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
ErrorOr<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace Engine
