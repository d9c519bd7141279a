/*
 * Clamps the requested sizes, lets the device's objects go, and clears the static active pointer
 * before it can dangle; Release on its own leaves the target active.
 */
#include "engine/rendering/RenderTexture.h"

#include <algorithm>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Depth(std::max(depth, 0)) {}

RenderTexture::~RenderTexture() {
    if (s_Active == this) s_Active = nullptr;
}

void RenderTexture::Release() {
    m_Framebuffer.Release();
    m_Color.Release();
    m_DepthStencil.Release();
}

void RenderTexture::Destroy() {
    Release();
    m_Destroyed = true;
    if (s_Active == this) s_Active = nullptr;
}

}  // namespace Engine
