#pragma once

namespace Engine {

// The device state that lasts across draws. invertCulling: the triangles
// that wind clockwise on the screen count as front faces instead of the
// counter-clockwise ones, as a mirrored view needs; every render from then
// on takes it, until it is set back. The renderer draws both faces of a
// triangle, so only the device's notion of the front face changes.
// Main thread only.
class GL {
public:
    GL() = delete;

    static bool invertCulling() { return s_InvertCulling; }
    static void SetInvertCulling(bool invert) { s_InvertCulling = invert; }

private:
    static inline bool s_InvertCulling = false;
};

}  // namespace Engine
