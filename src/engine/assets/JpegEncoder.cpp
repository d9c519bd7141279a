/*
 * Compresses pixels in memory into JPEG bytes, with libjpeg calling back into this code for output
 * and errors. Encode checks the sizes, wires the callbacks into structs on its own stack and
 * passes them to Compress, which drives libjpeg row by row. Output gathers in a fixed block that
 * Append copies into the result vector. On an error OnError stores the text and jumps back into
 * Compress, so that Encode can still release libjpeg's state and return the reason.
 */
#include "engine/assets/JpegEncoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <string>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Engine {
namespace {

// libjpeg's error handler, which jumps back instead of ending the process.
struct ErrorJump {
    // Has to stay the first member: libjpeg holds the address of this part alone, and OnError
    // casts it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* jump = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, jump->message);
    std::longjmp(jump->back, 1);
}

void OnMessage(j_common_ptr, int) {}

// Where the encoder writes: a block at a time into the file's bytes. A
// failure to grow them is reported to libjpeg as its own out-of-memory error.
struct Destination {
    // First for the same reason as in ErrorJump: DestinationOf casts from its address.
    jpeg_destination_mgr manager;
    std::vector<std::uint8_t>* bytes;
    std::array<JOCTET, 16384> block;
};

Destination& DestinationOf(j_compress_ptr info) { return *reinterpret_cast<Destination*>(info->dest); }

// Adds the first `count` bytes of the block to the file, then offers libjpeg the whole block
// again. A count of 0 adds nothing and just sets the pointers, which is what OnInit needs.
void Append(j_compress_ptr info, std::size_t count) {
    Destination& destination = DestinationOf(info);
    bool grown = true;
    try {
        destination.bytes->insert(destination.bytes->end(), destination.block.begin(),
                                  destination.block.begin() + static_cast<std::ptrdiff_t>(count));
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    // Raised after the catch block has ended, because ERREXIT1 leaves by longjmp and must not jump
    // out of a live exception handler.
    if (!grown) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    destination.manager.next_output_byte = destination.block.data();
    destination.manager.free_in_buffer = destination.block.size();
}

void OnInit(j_compress_ptr info) { Append(info, 0); }

boolean OnBlockFull(j_compress_ptr info) {
    // libjpeg expects the full block to be taken here, whatever free_in_buffer says at that
    // moment. TRUE tells it that there is room again; FALSE would suspend the compression.
    Append(info, DestinationOf(info).block.size());
    return TRUE;
}

void OnTerm(j_compress_ptr info) {
    // The last block is usually part full: with 16000 of its 16384 bytes still free, 384 are
    // appended.
    Append(info, DestinationOf(info).block.size() - DestinationOf(info).manager.free_in_buffer);
}

// The libjpeg calls, which end with a jump back here on any error. Nothing
// with a destructor lives in this frame.
bool Compress(jpeg_compress_struct& info, ErrorJump& error, Destination& destination,
              std::span<const std::uint8_t> pixels, int width, int height, int channels, int quality) {
    if (setjmp(error.back)) return false;
    jpeg_create_compress(&info);
    // Comes after jpeg_create_compress, which zeroes the struct apart from a few fields and would
    // wipe a destination set earlier.
    info.dest = &destination.manager;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = channels;
    info.in_color_space = channels == 4 ? JCS_EXT_RGBA : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows as non-const pointers but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

ErrorOr<std::vector<std::uint8_t>> JpegEncoder::Encode(std::span<const std::uint8_t> pixels, int width, int height,
                                                       int channels, int quality) {
    if (width < 1 || height < 1 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION ||
        (channels != 3 && channels != 4) ||
        pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels))
        return Error{"the pixels are not " + std::to_string(width) + " x " + std::to_string(height) + " of " +
                     std::to_string(channels) + " bytes, at most " + std::to_string(JPEG_MAX_DIMENSION) + " a side"};
    jpeg_compress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnError;
    error.manager.emit_message = OnMessage;
    std::vector<std::uint8_t> bytes;
    Destination destination{};
    destination.manager.init_destination = OnInit;
    destination.manager.empty_output_buffer = OnBlockFull;
    destination.manager.term_destination = OnTerm;
    destination.bytes = &bytes;
    const bool done = Compress(info, error, destination, pixels, width, height, channels, std::clamp(quality, 1, 100));
    // Needed after success and failure alike. `info` starts zeroed, so this call also works when
    // the creation itself failed.
    jpeg_destroy_compress(&info);
    if (!done) return Error{std::string("the JPEG encoder failed: ") + error.message};
    return bytes;
}

}  // namespace Engine
