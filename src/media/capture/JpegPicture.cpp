/*
 * Turns a texture's raw pixels into JPEG bytes in memory with libjpeg. EncodeToJPG owns the error
 * record and the output pointer, and Compress feeds the rows; a libjpeg error leaves through
 * JumpOut's longjmp, which lands back in Compress and becomes a false result. EncodeToJPG then
 * copies the bytes or reports the message, and frees the buffer on both paths.
 */
#include "media/capture/JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/assets/Texture2D.h"

namespace Nimbo {
namespace {

constexpr int kDefaultQuality = 75;

// manager must stay the first member: JumpOut casts the jpeg_error_mgr pointer back to the whole
// record.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Only plain C state lives between setjmp and a jump back to it. Returns the
// bytes in a buffer of libjpeg's (freed by the caller), or false with the
// reason in error.message.
bool Compress(const Engine::Texture2D& picture, ErrorJump& error, unsigned char** bytes, unsigned long* size) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&error.manager);
    // libjpeg's own error_exit ends the process, so it is replaced; the replacement must not
    // return.
    error.manager.error_exit = &JumpOut;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    const bool alpha = picture.format() == Engine::TextureFormat::RGBA32;
    info.input_components = alpha ? 4 : 3;
    info.in_color_space = alpha ? JCS_EXT_RGBA : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kDefaultQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::uint8_t* pixels = picture.GetRawTextureData().data();
    // Rows are taken as tightly packed: 1920 RGBA pixels give 7680 bytes, so row 2 starts at byte
    // 15360.
    const std::size_t stride =
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(info.input_components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

Engine::ErrorOr<std::vector<std::uint8_t>> EncodeToJPG(const Engine::Texture2D& picture) {
    if (picture.isDestroyed()) return Engine::Error{"the picture was destroyed"};
    ErrorJump error{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool done = Compress(picture, error, &bytes, &size);
    std::vector<std::uint8_t> file;
    if (done) file.assign(bytes, bytes + size);
    // The bytes are already copied; free accepts the null left when nothing was allocated.
    std::free(bytes);
    if (!done) return Engine::Error{std::string("JPEG: ") + error.message};
    return file;
}

}  // namespace Nimbo
