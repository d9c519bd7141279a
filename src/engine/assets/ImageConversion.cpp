/*
 * Encodes a texture's raw pixels as PNG or JPEG. Both public calls go through Encoded, which
 * checks the texture, runs the encoder it was given and logs any failure under the name of the
 * call. Callers recognise a failure by the empty result.
 */
#include "engine/assets/ImageConversion.h"

#include <string>

#include "engine/assets/JpegEncoder.h"
#include "engine/assets/PngEncoder.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Why the texture cannot be encoded; empty when it can.
std::string Unusable(const Texture2D& texture) {
    if (texture.isDestroyed()) return "the texture \"" + texture.name() + "\" is destroyed";
    // Each factor is widened first, so the product is not computed in int. At 4 bytes per pixel a
    // 64 x 32 texture must hold 8192 bytes.
    const std::size_t expected = static_cast<std::size_t>(texture.width()) *
                                 static_cast<std::size_t>(texture.height()) * BytesPerPixel(texture.format());
    // Zero is tested separately, because a texture without size and without data would otherwise
    // match.
    if (expected == 0 || texture.GetRawTextureData().size() != expected)
        return "the texture \"" + texture.name() + "\" holds no pixels of its size and format";
    return {};
}

// The encoder is a plain function pointer, so the lambdas passed in cannot capture anything; the
// quality travels as an argument instead.
std::vector<std::uint8_t> Encoded(const char* call, const Texture2D& texture,
                                  ErrorOr<std::vector<std::uint8_t>> (*encode)(const Texture2D&, int), int quality) {
    if (std::string fault = Unusable(texture); !fault.empty()) {
        Debug::LogError(std::string("ImageConversion.") + call + ": " + fault);
        return {};
    }
    ErrorOr<std::vector<std::uint8_t>> bytes = encode(texture, quality);
    if (!bytes) {
        Debug::LogError(std::string("ImageConversion.") + call + ": " + bytes.error());
        return {};
    }
    return bytes.TakeValue();
}

int Channels(const Texture2D& texture) { return static_cast<int>(BytesPerPixel(texture.format())); }

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    // The PNG lambda ignores its second argument, and the 0 only fills the signature shared with
    // JPEG.
    return Encoded(
        "EncodeToPNG", texture,
        [](const Texture2D& t, int) {
            return PngEncoder::Encode(t.GetRawTextureData(), t.width(), t.height(), Channels(t));
        },
        0);
}

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    return Encoded(
        "EncodeToJPG", texture,
        [](const Texture2D& t, int q) {
            return JpegEncoder::Encode(t.GetRawTextureData(), t.width(), t.height(), Channels(t), q);
        },
        quality);
}

}  // namespace Engine
