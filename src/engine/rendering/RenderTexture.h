#pragma once

#include <cstdint>

#include "engine/assets/Texture.h"
#include "engine/rendering/GpuObjects.h"

namespace Engine {

// A picture the renderer draws into: width x height colour pixels (8 bits
// a channel with alpha) and a depth buffer of `depth` bits (0, 16, 24; a
// stencil for masks is always there). A camera draws into it when it is
// the camera's target (Camera::SetTargetTexture); images show it like any
// texture. The device's buffers are made at its first use and let go of by
// Release, Destroy or the destructor. The active render target is what
// Texture2D::ReadPixels reads (null: the screen). Main thread only.
class RenderTexture : public Texture {
public:
    // Sizes below 1 count as 1.
    RenderTexture(int width, int height, int depth);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int depth() const { return m_Depth; }
    // Kept for those who mark it; every size is drawn alike.
    bool isPowerOfTwo() const { return m_IsPowerOfTwo; }
    void SetIsPowerOfTwo(bool value) { m_IsPowerOfTwo = value; }

    static RenderTexture* active() { return s_Active; }
    static void SetActive(RenderTexture* target) { s_Active = target; }

    // Lets the device's buffers go (made again at the next use).
    void Release();
    // Release, and holders see it as destroyed; no longer active.
    void Destroy();
    bool isDestroyed() const { return m_Destroyed; }

    // Moves on each time something is drawn into it.
    std::uint64_t contentVersion() const { return m_ContentVersion; }
    void MarkDrawn() { ++m_ContentVersion; }

    // Renderer only: the device's objects.
    GpuObject& colorBuffer() { return m_Color; }
    GpuObject& depthBuffer() { return m_DepthStencil; }
    GpuObject& framebuffer() { return m_Framebuffer; }

private:
    int m_Width;
    int m_Height;
    int m_Depth;
    bool m_IsPowerOfTwo = false;
    bool m_Destroyed = false;
    std::uint64_t m_ContentVersion = 0;
    GpuObject m_Color{GpuObjectKind::Texture};
    GpuObject m_DepthStencil{GpuObjectKind::Renderbuffer};
    GpuObject m_Framebuffer{GpuObjectKind::Framebuffer};

    static inline RenderTexture* s_Active = nullptr;
};

}  // namespace Engine
