#pragma once

namespace Engine {

// The EGL display and the OpenGL ES 3 context, made once, current on the
// thread that made it (the main thread) for the rest of the process. No
// window: the context draws only into framebuffers of its own.
class GlContext {
public:
    // Makes the context on the first call; false from then on when it could
    // not be made (logged once, with the reason).
    static bool Ensure();
};

}  // namespace Engine
