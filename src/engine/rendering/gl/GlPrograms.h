#pragma once

#include <cstdint>

namespace Engine {

// The two shader programs the renderer draws with, compiled at the first
// use. Draw: positions through a matrix, texture coordinates through a
// transform, the texture times the vertex colour, fragments whose texture
// alpha is under a clip value left out (mask shapes), an emission colour
// added after the tint. Blit: a picture over
// the whole target with brightness, saturation and contrast factors.
// Vertex inputs: 0 position, 1 texture coordinates, 2 colour.
struct GlDrawProgram {
    std::uint32_t program = 0;
    int matrix = -1;
    int uvTransform = -1;
    int alphaClip = -1;
    int emission = -1;
};

struct GlBlitProgram {
    std::uint32_t program = 0;
    int uvTransform = -1;
    int brightness = -1;
    int saturation = -1;
    int contrast = -1;
};

class GlPrograms {
public:
    // Null when a program does not compile (logged once).
    static const GlDrawProgram* Draw();
    static const GlBlitProgram* Blit();
};

}  // namespace Engine
