/*
 * Makes an OpenGL ES 3 context current through Mesa's surfaceless EGL platform, with no surface to
 * draw to, so drawing has to go into framebuffer objects.
 */
#include "host/render/OffscreenContext.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace fm {
namespace {

// `eglGetError` reports on this thread's latest EGL call, so call this straight after the one that
// failed.
[[noreturn]] void Fail(const char* step) {
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available: cannot {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!display_ || !eglInitialize(display_, nullptr, nullptr)) Fail("start EGL without a display");
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) Fail("make a context");
}

OffscreenContext::~OffscreenContext() {
    // The display stays: it belongs to the whole process, and ending it would unload the driver.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // A context that is still current would only be marked for deletion, hence the release first.
    eglDestroyContext(display_, context_);
}

}  // namespace fm
