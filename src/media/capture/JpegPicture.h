#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {
class Texture2D;
}

namespace Nimbo {

// The picture as JPEG file bytes at the encoder's default quality (75), or
// why it could not be encoded.
Engine::ErrorOr<std::vector<std::uint8_t>> EncodeToJPG(const Engine::Texture2D& picture);

}  // namespace Nimbo
