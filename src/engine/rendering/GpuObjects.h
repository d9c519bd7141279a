#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// What kind of graphics-device object a name stands for.
enum class GpuObjectKind : std::uint8_t { Texture, Framebuffer, Renderbuffer };

// A graphics-device object that an engine object owns (the device's copy of
// a texture, a render target's buffers): its name on the device, 0 while
// none is made, and the content version it was last filled with. Letting
// go of it (Release, the destructor, an assignment) queues the name to be
// deleted by the renderer before its next draw, so any thread may drop it.
// A copy starts without a device object of its own.
class GpuObject {
public:
    explicit GpuObject(GpuObjectKind kind) : m_Kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject& other) : m_Kind(other.m_Kind) {}
    GpuObject& operator=(const GpuObject& other) {
        if (this != &other) {
            Release();
            m_Kind = other.m_Kind;
        }
        return *this;
    }

    std::uint32_t name = 0;
    std::uint64_t version = 0;

    void Release();

    struct Released {
        GpuObjectKind kind;
        std::uint32_t name;
    };
    // Renderer only: moves the names let go of since the last call into
    // `into` (cleared first).
    static void TakeReleased(std::vector<Released>& into);

private:
    GpuObjectKind m_Kind;
};

}  // namespace Engine
