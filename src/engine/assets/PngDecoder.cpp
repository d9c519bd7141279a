#include "engine/assets/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace Engine {
namespace {

// What libpng reads from, and the words of its error when it gives up.
struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    std::string error;
};

// The picture as it is read. It lives outside the frame libpng jumps back
// to on an error, so nothing in it is skipped over by the jump.
struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    png_byte channels = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<png_bytep> rows;
};

enum class Outcome { Decoded, TooLarge, Failed };

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < length) png_error(png, "the file ends early");
    std::memcpy(out, source->bytes.data() + source->at, length);
    source->at += length;
}

// Owns libpng's state for one read.
struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The libpng calls, which end with a jump back here on any error.
Outcome Read(png_structp png, png_infop info, Picture& picture) {
    if (setjmp(png_jmpbuf(png))) return Outcome::Failed;
    png_read_info(png, info);
    picture.width = png_get_image_width(png, info);
    picture.height = png_get_image_height(png, info);
    if (picture.width > Texture2D::kMaxSize || picture.height > Texture2D::kMaxSize) return Outcome::TooLarge;
    png_set_expand(png);  // palettes to RGB, grey below 8 bits to 8, a colour key to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    picture.channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    picture.pixels.resize(rowBytes * picture.height);
    picture.rows.resize(picture.height);
    for (png_uint_32 y = 0; y < picture.height; ++y) picture.rows[y] = picture.pixels.data() + y * rowBytes;
    png_read_image(png, picture.rows.data());
    png_read_end(png, nullptr);  // the checksums of what follows the last row
    return Outcome::Decoded;
}

}  // namespace

ErrorOr<std::shared_ptr<Texture2D>> PngDecoder::Decode(std::span<const std::uint8_t> bytes) {
    Source source{bytes, 0, {}};
    ReadStructs structs;
    structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
    if (structs.png) structs.info = png_create_info_struct(structs.png);
    if (!structs.info) return Error{"out of memory for the PNG decoder"};
    png_set_read_fn(structs.png, &source, OnRead);
    // The size limit is ours (below), so that a large picture is named as such.
    png_set_user_limits(structs.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);

    Picture picture;
    switch (Read(structs.png, structs.info, picture)) {
        case Outcome::TooLarge: return Texture2D::TooLarge(picture.width, picture.height);
        case Outcome::Failed: return Error{"corrupt PNG: " + source.error};
        case Outcome::Decoded: break;
    }
    const TextureFormat format = picture.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    auto texture = Texture2D::FromRawTextureData(static_cast<int>(picture.width), static_cast<int>(picture.height),
                                                 format, std::move(picture.pixels));
    if (!texture) return Error{"corrupt PNG: it has no pixels"};
    return texture;
}

}  // namespace Engine
