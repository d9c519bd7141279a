/*
 * Gives engine textures and render targets their OpenGL names, made and filled on first need. Bind
 * sends a Texture2D to BindExternal or BindTexture2D, which upload only when a version differs
 * from the one last sent, while a RenderTexture gets its buffers from EnsureTarget. Names and sent
 * versions live in the texture objects, so what stays here is mainly the upload count and the
 * white texture. GL calls act on whatever is bound, so binding comes before each upload.
 */
#include "engine/rendering/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/rendering/GpuObjects.h"
#include "engine/rendering/NativeTextures.h"
#include "engine/rendering/RenderTexture.h"

namespace Engine {
namespace {

std::uint64_t s_Uploads = 0;

struct PixelLayout {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    GLint alignment;
};

// The alignment is the byte multiple at which GL expects each row to start. An RGB24 row of 3
// pixels takes 9 bytes; with GL's default of 4 the second row would be read from byte 12 instead
// of 9.
PixelLayout LayoutOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, 1};
        case TextureFormat::RGB565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case TextureFormat::RGBA32:
        case TextureFormat::BGRA32: break;  // BGRA: red and blue swapped back by the sampler's swizzle
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

// Replaces the size and storage of the texture bound to GL_TEXTURE_2D, so the caller binds first.
// The swizzle is stored with the texture and is set at each upload: a name that held BGRA32 and
// now gets RGBA32 would otherwise stay swapped.
void Upload(int width, int height, TextureFormat format, const std::uint8_t* pixels) {
    const PixelLayout layout = LayoutOf(format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, layout.alignment);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, width, height, 0, layout.format, layout.type, pixels);
    const bool bgra = format == TextureFormat::BGRA32;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, bgra ? GL_BLUE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, bgra ? GL_RED : GL_BLUE);
    ++s_Uploads;
}

// Neither filter uses mipmaps, as only level 0 is filled; with GL's default minifying filter such
// a texture would be incomplete and sample as black.
void SetSampling(const Texture& texture) {
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GLuint MakeName() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

// Made once, at the first call, so a context must be current by then. With a single texel, any
// coordinate reads white.
GLuint White() {
    static const GLuint white = [] {
        GLuint name = MakeName();
        glBindTexture(GL_TEXTURE_2D, name);
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return name;
    }();
    return white;
}

// An external texture shows its native texture's latest picture; black until one is handed over.
void BindExternal(const Texture2D& texture) {
    GpuObject& gpu = texture.gpuTexture();
    if (gpu.name == 0) gpu.name = MakeName();
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // Held until return, because Upload still reads the picture's pixels.
    auto lock = NativeTextures::Lock();
    const NativeTextures::Picture* picture = NativeTextures::FindLocked(texture.nativeTexture());
    if (picture && picture->version != gpu.version) {
        Upload(picture->width, picture->height, picture->format, picture->pixels.data());
        gpu.version = picture->version;
    } else if (!picture && gpu.version != ~std::uint64_t{0}) {
        // The highest version value marks the black pixel as sent, so later binds skip the upload
        // until a picture arrives.
        const std::uint8_t black[4] = {0, 0, 0, 255};
        Upload(1, 1, TextureFormat::RGBA32, black);
        gpu.version = ~std::uint64_t{0};
    }
}

// A picture a plugin wrote under the texture's given name, sent when newer; false while there is none.
bool BindPluginPicture(const Texture2D& texture) {
    if (texture.givenNativeName() == 0) return false;
    auto lock = NativeTextures::Lock();
    const NativeTextures::Picture* picture = NativeTextures::FindLocked(texture.givenNativeName());
    if (!picture) return false;
    if (picture->version != texture.shownNativeVersion()) {
        Upload(picture->width, picture->height, picture->format, picture->pixels.data());
        texture.shownNativeVersion() = picture->version;
        texture.gpuTexture().version = 0;  // the texture's own pixels are sent again once the picture goes
    }
    return true;
}

void BindTexture2D(const Texture2D& texture) {
    GpuObject& gpu = texture.gpuTexture();
    if (gpu.name == 0) gpu.name = MakeName();
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (BindPluginPicture(texture)) return;
    // Forgets the plugin picture's version, so one that returns later with the same non-zero
    // version differs again and is sent.
    texture.shownNativeVersion() = 0;
    if (gpu.version == texture.contentVersion()) return;
    Upload(texture.width(), texture.height(), texture.format(), texture.GetRawTextureData().data());
    gpu.version = texture.contentVersion();
}

}  // namespace

bool GlTextures::Bind(const Texture* texture, bool& flipRows) {
    glActiveTexture(GL_TEXTURE0);
    flipRows = false;
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, White());
        return true;
    }
    if (const auto* picture = dynamic_cast<const Texture2D*>(texture)) {
        if (picture->isDestroyed()) return false;
        flipRows = true;
        if (picture->nativeTexture() != 0)
            BindExternal(*picture);
        else
            BindTexture2D(*picture);
    } else if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        // A target used as a source may have no buffers yet, so they are made here despite the
        // const.
        auto& drawn = const_cast<RenderTexture&>(*target);
        if (target->isDestroyed() || !EnsureTarget(drawn)) return false;
        glBindTexture(GL_TEXTURE_2D, drawn.colorBuffer().name);
    } else {
        return false;
    }
    // Set at each bind, since a changed wrap or filter mode need not come with new content.
    SetSampling(*texture);
    return true;
}

// A non-zero framebuffer name stands for all three buffers, so later calls return at once. The
// call that makes them leaves the new framebuffer bound, so a caller drawing elsewhere binds its
// own afterwards.
bool GlTextures::EnsureTarget(RenderTexture& target) {
    if (target.framebuffer().name != 0) return true;
    GLuint color = MakeName();
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    // Stored before the status check, so that Release finds the names in the target when the
    // framebuffer is incomplete.
    target.colorBuffer().name = color;
    target.depthBuffer().name = depth;
    target.framebuffer().name = framebuffer;
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("Rendering: a render texture of " + std::to_string(target.width()) + " x " +
                        std::to_string(target.height()) + " could not be made (status " + std::to_string(status) + ")");
        target.Release();
        return false;
    }
    return true;
}

// Empties GpuObject's list of released names; deleting them needs the current context, so it
// happens here and not where they are let go.
void GlTextures::DeleteReleased() {
    static std::vector<GpuObject::Released> released;
    GpuObject::TakeReleased(released);
    for (const GpuObject::Released& object : released) {
        const GLuint name = object.name;
        switch (object.kind) {
            case GpuObjectKind::Texture: glDeleteTextures(1, &name); break;
            case GpuObjectKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case GpuObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        }
    }
}

std::uint64_t GlTextures::uploads() { return s_Uploads; }

}  // namespace Engine
