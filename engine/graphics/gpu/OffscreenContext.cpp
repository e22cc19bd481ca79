/*
 * Opens an EGL display on Mesa's surfaceless platform and makes an OpenGL ES 3 context current
 * with no surface at all, so whatever is drawn goes into framebuffers.
 */
#include "engine/graphics/gpu/OffscreenContext.h"

#include <epoxy/egl.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext()
    : m_Display(eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(m_Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    }
    if (!m_Context || !eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context)) {
        throw std::runtime_error("OpenGL ES 3 is not available without a display");
    }
}

OffscreenContext::~OffscreenContext() {
    // The context is released first, because EGL keeps a context alive past its destruction for as
    // long as it is current.
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_Display, m_Context);
}

} // namespace engine
