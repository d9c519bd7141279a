/*
 * Makes an OpenGL ES 3 context that needs neither a window nor a surface, and remembers whether
 * that worked. MakeContext goes through the EGL steps in order and stops at the first that fails,
 * returning its reason as text; Ensure runs it once and logs that reason.
 */
#include "engine/rendering/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Finds a whole name in a space-separated list. A bare substring search would take
// "EGL_KHR_image_base" for "EGL_KHR_image"; here the character after the match is '_', so the
// search goes on. A null list has no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
    return false;
}

// The reason no context could be made; empty once one is current.
std::string MakeContext() {
    // Asked without a display, EGL lists its client extensions, which must be known before a
    // display is opened.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return "eglGetPlatformDisplayEXT is missing";
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return "no surfaceless EGL display";
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return "eglInitialize failed";
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // Either extension allows the EGL_NO_CONFIG_KHR passed to eglCreateContext below.
    if (!HasExtension(extensions, "EGL_KHR_no_config_context") &&
        !HasExtension(extensions, "EGL_MESA_configless_context"))
        return "EGL cannot make a context without a config";
    if (!HasExtension(extensions, "EGL_KHR_surfaceless_context")) return "EGL cannot draw without a surface";
    // eglCreateContext makes a context for the API bound at that moment, so this comes first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return "EGL has no OpenGL ES";
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return "no OpenGL ES 3 context";
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return "eglMakeCurrent failed";
    return {};
}

}  // namespace

bool GlContext::Ensure() {
    // The static keeps a failure as well as a success: a later call neither tries again nor logs
    // again.
    static const bool made = [] {
        std::string reason = MakeContext();
        if (!reason.empty()) Debug::LogError("Rendering: no graphics device (" + reason + "); nothing is drawn");
        return reason.empty();
    }();
    return made;
}

}  // namespace Engine
