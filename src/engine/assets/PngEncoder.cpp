/*
 * Compresses pixels in memory into PNG bytes, with libpng calling back into this code for output
 * and errors. Encode checks the sizes, creates libpng's two structs and lets Write send the
 * header, the rows and the end. OnWrite gathers the bytes in a Sink, and an error leaves its text
 * there before it jumps back into Write.
 */
#include "engine/assets/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <string>

namespace Engine {
namespace {

// What libpng writes to, and the words of its error when it gives up. It
// lives outside the frame libpng jumps back to on an error.
struct Sink {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

[[noreturn]] void OnEncodeError(png_structp png, png_const_charp message) {
    // The text is copied before the jump, as libpng may have built it in a buffer that is gone
    // afterwards.
    static_cast<Sink*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnEncodeWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, size_t length) {
    auto& bytes = static_cast<Sink*>(png_get_io_ptr(png))->bytes;
    bytes.insert(bytes.end(), data, data + length);
}

// The bytes are already in memory, so there is nothing to flush.
void OnFlush(png_structp) {}

// Owns libpng's state for one write.
struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Covers the early returns of Encode too; libpng accepts pointers that are still null here.
    ~WriteStructs() { png_destroy_write_struct(&png, &info); }
};

// The libpng calls, which end with a jump back here on any error.
bool Write(png_structp png, png_infop info, std::span<const std::uint8_t> pixels, int width, int height, int channels) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows lie end to end: at 100 pixels of 4 channels a row is 400 bytes, and row 3 starts at
    // byte 1200.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

ErrorOr<std::vector<std::uint8_t>> PngEncoder::Encode(std::span<const std::uint8_t> pixels, int width, int height,
                                                      int channels) {
    if (width < 1 || height < 1 || (channels != 3 && channels != 4) ||
        pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels))
        return Error{"the pixels are not " + std::to_string(width) + " x " + std::to_string(height) + " of " +
                     std::to_string(channels) + " bytes"};
    // Declared before `structs` and so destroyed after it, since libpng's state points at the
    // sink.
    Sink sink;
    WriteStructs structs;
    structs.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnEncodeError, OnEncodeWarning);
    if (structs.png) structs.info = png_create_info_struct(structs.png);
    // One test covers both creations, because `info` stays null when `png` is.
    if (!structs.info) return Error{"out of memory for the PNG encoder"};
    png_set_write_fn(structs.png, &sink, OnWrite, OnFlush);
    if (!Write(structs.png, structs.info, pixels, width, height, channels))
        return Error{"the PNG encoder failed: " + sink.error};
    return std::move(sink.bytes);
}

}  // namespace Engine
